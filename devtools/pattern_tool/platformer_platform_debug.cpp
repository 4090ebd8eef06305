/*
 * Lets a platform be dragged, snapped to the floor lines, scaled and given a slot with the mouse
 * and keys. A press starts a drag, steps follow the mouse, and the release settles the floor and
 * decides whether the press was a tap. A tap toggles the choice, which the wheel and slot keys
 * require. The resulting position, floor, scale and slot are what pattern_row_text prints.
 */
#include "devtools/pattern_tool/platformer_platform_debug.h"

#include <cmath>

#include "letter_games/platformer/platformer_assets.h"
#include "letter_games/platformer/platformer_control.h"
#include "platform/input/input.h"
#include "platform/runtime/engine.h"
#include "shell/draw/safe_sprite.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/touch/layout.h"

namespace lt {
namespace {

constexpr int chosen_tint = make_color_rgb(0, 128, 0);
constexpr int bbox_yellow = 65535;

}  // namespace

// On a tie the lower index wins: floors 100 and 200 with y = 150 give 0. An empty list also gives
// 0.
int nearest_floor(const std::vector<double>& floors, double y) {
    int best = 0;
    for (std::size_t i = 1; i < floors.size(); ++i)
        if (std::abs(floors[i] - y) < std::abs(floors[static_cast<std::size_t>(best)] - y))
            best = static_cast<int>(i);
    return best;
}

void platformer_platform_debug::on_create() {
    set_sprite(load_platformer_platform());
    item_marker_ = load_sprite("item_dbg_lol", "items/ball.png");
    letter_marker_ = load_sprite("letter_dbg_lol", "games/platformer/letters/b.png");
    if (const platformer_control* c = platformer_ctl())
        platform_floors.assign(c->platform_y.begin(), c->platform_y.end());
    my_floor = nearest_floor(platform_floors, y);
}

void platformer_platform_debug::on_step() {
    if (!md) return;
    // Recomputed from the mouse rather than from the last position, so a snapped platform comes
    // free once the mouse moves far enough.
    x = mt_mouse_x - mdx;
    y = mt_mouse_y - mdy;
    for (double line : platform_floors)
        if (std::abs(y - line) < snap_distance) y = line;
}

void platformer_platform_debug::on_left_press() {
    if (md) return;
    md = true;
    // Keeping the grab offset stops the platform from jumping its origin to the mouse.
    mdx = mt_mouse_x - x;
    mdy = mt_mouse_y - y;
    click_time = engine().clock().millis();
}

void platformer_platform_debug::on_global_release() {
    if (!md) return;
    md = false;
    // Done before the tap test, so that long drags update the floor too.
    my_floor = nearest_floor(platform_floors, y);
    // Whole milliseconds, so a press of exactly 300 ms counts whatever the frame time's rounding.
    if (std::round(engine().clock().millis() - click_time) > tap_ms) return;
    // Clearing the others first leaves at most one platform chosen.
    for (platformer_platform_debug* p : world().all<platformer_platform_debug>())
        if (p != this) p->set_chosen(false);
    set_chosen(!choosen);
}

void platformer_platform_debug::on_mouse_wheel(int direction) {
    if (!choosen) return;
    image_xscale = image_yscale = direction > 0 ? big_scale : 1;
}

void platformer_platform_debug::on_key_press(int key) {
    if (!choosen) return;
    if (key == keys::character('q')) slot = PlatformSlot::Item;
    if (key == keys::character('w')) slot = PlatformSlot::Letter;
    if (key == keys::character('e')) slot = PlatformSlot::None;
}

void platformer_platform_debug::on_draw() {
    safe_draw_self(*this);
    draw_bbox(*this, bbox_yellow);
    if (slot == PlatformSlot::Item) safe_draw_sprite(item_marker_, 0, x, y - item_disp);
    if (slot == PlatformSlot::Letter) safe_draw_sprite(letter_marker_, 0, x, y - item_disp);
}

void platformer_platform_debug::set_chosen(bool on) {
    choosen = on;
    image_blend = on ? chosen_tint : c_white;
}

}  // namespace lt
