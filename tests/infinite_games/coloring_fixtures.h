#pragma once
// Helpers of the colouring tests: the way into the gallery and into a picture by taps, the
// point where a tap colours each region (found in the picture's own hit pass, as the picture
// picks), and colour maps written as an earlier run would have left them.

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "curriculum/menu/menu_btn_infinite_game.h"
#include "infinite_games/coloring/coloring_gallery.h"
#include "infinite_games/coloring/coloring_palette.h"
#include "infinite_games/coloring/coloring_saves.h"
#include "infinite_games/coloring/g15_coloring.h"
#include "platform/device/ad_service.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"
#include "tests/shell/shell_fixtures.h"

namespace lt::test {

inline HarnessOptions coloring_options(VideoMode video = VideoMode::None, int w = 1280,
                                       int h = 720) {
    HarnessOptions o;
    o.video = video;
    o.width = w;
    o.height = h;
    return o;
}

// From the menu, a tap on the game row's colouring button.
inline void open_gallery(Harness& h) {
    ASSERT_TRUE(run_until_settled(h, "rm_menu", 900));
    for (const menu_btn_infinite_game* b : h.all<menu_btn_infinite_game>())
        if (b->target_room == "rm_game_coloring_gallery") h.tap(b->x, b->y);
    ASSERT_TRUE(run_until_settled(h, "rm_game_coloring_gallery"));
}

inline coloring_gallery_btn* gallery_button(Harness& h, const std::string& picture) {
    for (coloring_gallery_btn* b : h.all<coloring_gallery_btn>())
        if (b->name == picture) return b;
    return nullptr;
}

inline g15_coloring* picture_of(Harness& h) {
    return h.find<g15_coloring>();
}

// In the gallery: a tap on the picture's preview (sliding to its page first), then the wait
// until the picture takes touches.
inline void open_picture(Harness& h, const std::string& picture) {
    coloring_gallery_btn* b = gallery_button(h, picture);
    ASSERT_NE(b, nullptr) << picture;
    if (!b->visible) {
        const int toward = b->x > g().view_x2 ? 1 : -1;
        for (coloring_gallery_nav_btn* a : h.all<coloring_gallery_nav_btn>())
            if (a->value == toward) h.tap(a->x, a->y);
        h.run_frames(20);
        b = gallery_button(h, picture);
    }
    h.tap(b->x, b->y);
    ASSERT_TRUE(run_until_settled(h, "rm_game_coloring"));
    ASSERT_TRUE(h.run_until(
        [&] {
            const g15_coloring* p = picture_of(h);
            return p && p->mt_enable;
        },
        900, "the picture to take touches"));
}

// Room points where a tap colours each region of the picture at its pose: for each region the
// points deepest inside it, checked with the picture's own pick.
inline std::map<int, std::array<double, 2>> region_taps(Harness& h, g15_coloring& picture) {
    std::map<int, std::array<double, 2>> out;
    if (!picture.render_hit()) return out;
    Gfx& gfx = h.engine().gfx();
    const std::vector<std::uint8_t> px = gfx.read_target(picture.hit_target());
    const int w = gfx.target_width(picture.hit_target()),
              hgt = gfx.target_height(picture.hit_target());
    auto label = [&](int x, int y) {
        const auto r = hit_region(&px[(static_cast<std::size_t>(y) * w + x) * 4]);
        return r ? *r : -1;
    };
    // Chamfer distance to the nearest pixel of another label.
    std::vector<int> d(static_cast<std::size_t>(w) * hgt, 1 << 20);
    auto at = [&](int x, int y) -> int& { return d[static_cast<std::size_t>(y) * w + x]; };
    for (int y = 0; y < hgt; ++y)
        for (int x = 0; x < w; ++x) {
            const int l = label(x, y);
            if (x == 0 || y == 0 || x == w - 1 || y == hgt - 1 || label(x - 1, y) != l ||
                label(x + 1, y) != l || label(x, y - 1) != l || label(x, y + 1) != l)
                at(x, y) = 0;
        }
    for (int y = 1; y < hgt; ++y)
        for (int x = 1; x < w - 1; ++x)
            at(x, y) = std::min({at(x, y), at(x - 1, y) + 3, at(x, y - 1) + 3, at(x - 1, y - 1) + 4,
                                 at(x + 1, y - 1) + 4});
    for (int y = hgt - 2; y >= 0; --y)
        for (int x = w - 2; x >= 1; --x)
            at(x, y) = std::min({at(x, y), at(x + 1, y) + 3, at(x, y + 1) + 3, at(x + 1, y + 1) + 4,
                                 at(x - 1, y + 1) + 4});
    std::map<int, std::vector<std::pair<int, int>>> candidates;  // region: (depth, pixel)
    for (int y = 0; y < hgt; y += 2)
        for (int x = 0; x < w; x += 2)
            if (const int l = label(x, y); l >= 0 && at(x, y) >= 9)
                candidates[l].push_back({at(x, y), y * w + x});
    std::array<bool, region_count> present{};
    std::copy_n(picture.slots_active.begin(), region_count, present.begin());
    for (auto& [region, list] : candidates) {
        std::sort(list.begin(), list.end(), std::greater<>());
        for (std::size_t i = 0; i < list.size() && i < 400; i += 4) {
            const int x = list[i].second % w, y = list[i].second / w;
            RegionCounts outer, inner;
            count_regions(px, w, x - 25, y - 25, 50, 50, outer);
            count_regions(px, w, x - 10, y - 10, 20, 20, inner);
            if (pick_region(inner, outer, present) == region) {
                out[region] = {x + 0.5, y + 0.5};
                break;
            }
        }
    }
    return out;
}

// A colour map of the picture in the save folder: the regions given coloured.
inline void write_colour_map(const std::filesystem::path& dir, const std::string& picture,
                             const std::map<int, int>& colours) {
    nlohmann::json map = nlohmann::json::object();
    for (const auto& [region, colour] : colours) map[std::to_string(region)] = colour;
    write_map(dir, colour_map_file(picture), map);
}

// Enters the picture as the gallery does (from wherever the run stands), its colour map written
// first when colours are given.
inline g15_coloring* enter_picture(Harness& h, const std::string& picture,
                                   const std::map<int, int>& colours = {}) {
    if (h.room() == "rm_start") {
        EXPECT_TRUE(run_until_settled(h, "rm_menu", 900));
    }
    if (!colours.empty()) write_colour_map(h.save_dir(), picture, colours);
    g().cur_coloring = picture;
    room_goto_ext("rm_game_coloring");
    EXPECT_TRUE(run_until_settled(h, "rm_game_coloring"));
    return picture_of(h);
}

// Runs until `done`, closing any interstitial the stand-in ad service shows on the way.
inline bool run_past_ads(Harness& h, const std::function<bool()>& done, int max_frames,
                         const std::string& what) {
    return h.run_until(
        [&] {
            if (h.count("ad_screen") > 0) h.engine().service<AdService>().close_interstitial();
            return done();
        },
        max_frames, what);
}

// A palette button's centre, and a tap on it (its click comes after the press animation).
inline void pick_colour(Harness& h, int index) {
    for (const g15_color_btn* b : h.all<g15_color_btn>())
        if (b->ind == index) h.tap(b->x, b->y);
    h.run_frames(12);
}

}  // namespace lt::test
