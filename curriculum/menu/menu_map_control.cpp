#include "curriculum/menu/menu_map_control.h"

#include <cmath>

#include "curriculum/menu/menu_map_letter.h"
#include "platform/input/input.h"
#include "platform/runtime/engine.h"
#include "services/analytics/game_events.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/rooms/room_change.h"

namespace lt {
namespace {

constexpr double band_top = 120, band_bottom = 575;
constexpr int row_tiles[] = {6, 7, 7, 6};

// Halves go to the even neighbour, as the table has them (290.625 is 290.62).
double round2(double v) {
    return std::nearbyint(v * 100) / 100;
}

std::string letter_at(std::size_t i) {
    return std::string(1, static_cast<char>('a' + i));
}

std::string point_text(const std::string& letter, double x, double y) {
    return letter + " : " + to_text(x) + ", " + to_text(y);
}

}  // namespace

std::vector<GridPoint> menu_map_grid() {
    const double row_h = (band_bottom - band_top) / 4;
    std::vector<GridPoint> grid;
    for (int row = 0; row < 4; ++row) {
        const int n = row_tiles[row];
        const double left = n == 7 ? 0 : 80, right = n == 7 ? 1024 : 944;
        const double top = band_top + row * row_h;
        for (const GridPoint& p : pos_in_rect(left, top, right, top + row_h, n, 1))
            grid.push_back({round2(p.x), round2(p.y)});
    }
    return grid;
}

void menu_map_control::on_create() {
    const std::vector<GridPoint> grid = menu_map_grid();
    for (std::size_t i = 0; i < grid.size(); ++i) {
        auto* tile = world().create<menu_map_letter>(grid[i].x, grid[i].y, 0);
        tile->my_char = letter_at(i);
        world().perform(tile, Event::user(0));
    }
    ez_send_event("letter_map", "1_enter");
}

void menu_map_control::on_room_end() {
    if (g().room_next_ == "rm_menu") ez_send_event("letter_map", "102_exit");
}

void menu_map_control::on_key_press(int key) {
    if (!engine().device().is_desktop()) return;
    if (key == keys::keypad_period) {
        const std::vector<GridPoint> grid = menu_map_grid();
        for (std::size_t i = 0; i < grid.size(); ++i)
            dlog(point_text(letter_at(i), grid[i].x, grid[i].y));
    } else if (key == keys::home) {
        for (const menu_map_letter* tile : world().all<menu_map_letter>())
            dlog(point_text(tile->my_char, tile->x, tile->y));
    }
}

void rm_menu_map_setup() {
    game_room_init("menu_map_control", true);
}

}  // namespace lt
