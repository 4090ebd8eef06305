// The bridge game's pictures: the sea and sky behind the scene, the four islands, the arched
// bridge of each word length (posts, rails and the beam under the planks, drawn along the arc the
// game lays its planks on), the letters the planks carry, the gap and the word pictures.

#include <algorithm>
#include <cmath>

#include "curriculum/word_table.h"
#include "letter_games/bridge/bridge_geometry.h"
#include "tools/asset_gen/bridge_art.h"
#include "tools/asset_gen/effect_kit.h"
#include "tools/asset_gen/families.h"
#include "tools/asset_gen/letter_art.h"
#include "tools/asset_gen/picture.h"
#include "tools/asset_gen/scenery.h"
#include "tools/asset_gen/synth.h"
#include "tools/asset_gen/word_art.h"

namespace lt::assets {

namespace {

using namespace palette;

const Rgb wood = rgb(0xc98a4b), wood_dark = rgb(0x7a4a22), rope = rgb(0xf0d9a8);
const Rgb grass = rgb(0x5fcf52), earth = rgb(0xc9874f), sea = rgb(0x38b6e8);

// The picture's top in room units: the background is drawn centred at y 288.
constexpr double background_top = 288 - bridge_background_h / 2.0;

void draw_background(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const double sea_y = 520 - background_top;
    cairo_rectangle(cr, 0, 0, w, h);
    vertical_gradient(cr, 0, sea_y, rgb(0x7fd0ff), rgb(0xe2f6ff));
    cairo_fill(cr);
    sun(cr, 380, 190, 60);
    Rng rng;
    for (double x = 120; x < w; x += 360 + 140 * rng.next())
        cloud(cr, x, 120 + 160 * rng.next(), 70 + 40 * rng.next(), 0.9);
    hill(cr, w, sea_y + 20, sea_y - 40, 36, 0.6, rgb(0xa8e0a0), rgb(0x8ccf8a));
    hill(cr, w, sea_y + 20, sea_y - 10, 22, 2.1, rgb(0x86d27c), rgb(0x6cbf67));
    cairo_rectangle(cr, 0, sea_y, w, h - sea_y);
    vertical_gradient(cr, sea_y, h, lighten(sea, 0.2), darken(sea, 0.15));
    cairo_fill(cr);
    // Waves: short light arcs scattered over the water.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double y = sea_y + 24; y < h; y += 34)
        for (double x = std::fmod(y * 1.7, 140); x < w; x += 140) {
            cairo_arc(cr, x, y, 14, M_PI * 1.15, M_PI * 1.85);
            set_color(cr, white, 0.45);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
}

// An island: a grassy top over a rounded cliff that sinks into the sea, with a tree, a bush or
// flowers on it (one kind for each of the four).
void draw_island(Canvas& c, int index) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), top = bridge_island_top;
    auto body = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 14, top + 6);
        cairo_line_to(cr, w - 14, top + 6);
        cairo_curve_to(cr, w - 20, top + 120, w - 70, h - 10, w / 2, h - 4);
        cairo_curve_to(cr, 70, h - 10, 20, top + 120, 14, top + 6);
        cairo_close_path(cr);
    };
    body();
    vertical_gradient(cr, top, h, earth, darken(earth, 0.3));
    cairo_fill_preserve(cr);
    stroke_ink(cr, darken(earth, 0.5), 5);
    // Pebbles in the cliff.
    Rng rng;
    for (int i = 0; i < 9; ++i) {
        const double px = 80 + (w - 160) * rng.next(), py = top + 50 + (h - top - 90) * rng.next();
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_scale(cr, 14, 9);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        set_color(cr, darken(earth, 0.18));
        cairo_fill(cr);
    }
    // The grass cap with a scalloped edge.
    cairo_new_path(cr);
    cairo_move_to(cr, 4, top);
    cairo_curve_to(cr, 4, top - 16, 30, top - 20, 40, top - 20);
    cairo_line_to(cr, w - 40, top - 20);
    cairo_curve_to(cr, w - 30, top - 20, w - 4, top - 16, w - 4, top);
    for (double x = w - 4; x > 4; x -= 32) cairo_arc(cr, x - 16, top + 4, 16, 0, M_PI);
    cairo_close_path(cr);
    vertical_gradient(cr, top - 20, top + 20, lighten(grass, 0.25), grass);
    cairo_fill_preserve(cr);
    stroke_ink(cr, darken(grass, 0.45), 4);
    // Something growing on it, clear of the middle where the rider stands.
    const double side = index % 2 ? w * 0.2 : w * 0.8;
    switch (index) {
        case 0:
            round_tree(cr, w * 0.28, top - 12, 100, rgb(0x3fb24d), red);
            break;
        case 1:
            round_tree(cr, side, top - 12, 88, rgb(0x48c06a), orange);
            break;
        case 2:
            for (int i = 0; i < 4; ++i)
                flower(cr, side - 36 + 24 * i, top - 20 - 6 * (i % 2), 9,
                       letter_color(i * 5 + index));
            break;
        default:
            round_tree(cr, w * 0.72, top - 12, 96, rgb(0x2fa64a), pink);
            break;
    }
}

// The picture for n letters: drawn around the same arc the planks follow.
void draw_bridge(Canvas& c, int letters) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // Room y to picture y: the picture's centre stands at the bridge's y.
    const double dy = h / 2 - bridge_y(letters);
    const BridgeArc arc = bridge_arc(w / 2, w, letters);
    auto arc_y = [&](double x) {
        const double t = (x - arc.start.x) / (arc.end.x - arc.start.x), u = 1 - t;
        return u * u * arc.start.y + 2 * u * t * arc.control.y + t * t * arc.end.y + dy;
    };
    const double span_left = bridge_overlap, span_right = w - bridge_overlap;
    const double post_left = span_left - 12, post_right = span_right + 12;
    const double ground = 480 + dy;
    const double rail = 130;  // the rail's height over a plank's top
    const double plank_top = bridge_slot_drop - 50, plank_bottom = bridge_slot_drop + plank_h - 50;
    // The beam under the planks, from island edge to island edge.
    auto along = [&](double offset) {
        cairo_move_to(cr, span_left, arc_y(span_left) + offset);
        for (double x = span_left; x <= span_right; x += 4) cairo_line_to(cr, x, arc_y(x) + offset);
        cairo_line_to(cr, span_right, arc_y(span_right) + offset);
    };
    for (double x = span_left + 50; x < span_right - 20; x += 101) {
        cairo_move_to(cr, x, arc_y(x) + plank_bottom);
        cairo_line_to(cr, x, std::min(h - 8, arc_y(x) + plank_bottom + 46));
    }
    stroke_ink(cr, wood_dark, 14);
    along(plank_bottom + 8);
    stroke_ink(cr, wood_dark, 26);
    along(plank_bottom + 8);
    stroke_ink(cr, wood, 16);
    // The rails: a rope from post to post, with hangers down to each plank.
    for (double x = span_left + 50; x < span_right; x += 101) {
        cairo_move_to(cr, x, arc_y(x) + plank_top - rail);
        cairo_line_to(cr, x, arc_y(x) + plank_top);
    }
    stroke_ink(cr, darken(rope, 0.3), 4);
    along(plank_top - rail);
    stroke_ink(cr, darken(rope, 0.45), 10);
    along(plank_top - rail);
    stroke_ink(cr, rope, 5);
    // The posts stand on the islands' edges.
    for (double px : {post_left, post_right}) {
        const double top = arc_y(px) + plank_top - rail - 18;
        rounded_rect(cr, px - 11, top, 22, ground - top + 10, 8);
        vertical_gradient(cr, top, ground, lighten(wood, 0.2), wood);
        cairo_fill_preserve(cr);
        stroke_ink(cr, wood_dark, 4);
        cairo_arc(cr, px, top, 13, 0, 2 * M_PI);
        set_color(cr, yellow);
        cairo_fill_preserve(cr);
        stroke_ink(cr, wood_dark, 4);
    }
}

void draw_bridge_letter(Canvas& c, const std::string& name) {
    cairo_t* cr = c.cr();
    const double s = c.width();
    if (name == "line") {
        rounded_rect(cr, s * 0.18, s * 0.4, s * 0.64, s * 0.2, s * 0.1);
        set_color(cr, letter_color(2));
        cairo_fill_preserve(cr);
        stroke_ink(cr, ink, 3);
        return;
    }
    const double size = fit_text_size(name, s - 8, s - 8);
    draw_letter_sticker(cr, name, size, s / 2, s / 2, letter_color(name[0] - 'a'));
}

// The gap: a dashed outline of a plank, glowing softly.
void draw_gap(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    rounded_rect(cr, 6, 6, w - 12, h - 12, 14);
    set_color(cr, white, 0.35);
    cairo_fill_preserve(cr);
    const double dash[] = {14, 9};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 6);
    set_color(cr, white);
    cairo_stroke(cr);
}

}  // namespace

int bridge_background_width() {
    // The camera's right border must reach the last island plus half the widest view, measured
    // from the widest view's left edge.
    double last = 0;
    for (const LetterWords& row : words_for_letter_table) {
        std::vector<int> lengths;
        std::vector<double> widths;
        for (std::string_view word : row.words) {
            lengths.push_back(static_cast<int>(word.size()));
            widths.push_back(bridge_picture_w(lengths.back()));
        }
        last = std::max(last, plan_bridges(bridge_island_w, lengths, widths).islands.back().x);
    }
    constexpr double widest = 1440;
    return static_cast<int>(std::ceil(last + widest - 512)) + 40;
}

void add_bridge_pictures(AssetPlan& plan) {
    add_picture(plan, "games/bridge/bg.png", bridge_background_width(), bridge_background_h,
                draw_background);
    for (int i = 0; i < 4; ++i)
        add_picture(plan, "games/bridge/island_" + std::to_string(i) + ".png", bridge_island_w,
                    bridge_island_h, [i](Canvas& c) { draw_island(c, i); });
    for (int n = bridge_min_letters; n <= bridge_max_letters; ++n)
        add_picture(plan, "games/bridge/bridge_" + std::to_string(n) + ".png", bridge_picture_w(n),
                    bridge_picture_h, [n](Canvas& c) { draw_bridge(c, n); });
    std::vector<std::string> names{"line"};
    for (char c = 'a'; c <= 'z'; ++c) names.emplace_back(1, c);
    for (const std::string& name : names)
        add_picture(plan, "games/bridge/letters/" + name + ".png", bridge_letter_size,
                    bridge_letter_size, [name](Canvas& c) { draw_bridge_letter(c, name); });
    // Held where a plank's slot is: 50 below its top.
    add_picture(plan, "games/bridge/empty_place.png", plank_w, plank_h, draw_gap, 1,
                Origin{plank_w / 2.0, 50});
    for (std::string_view word : distinct_words())
        add_picture(plan, "games/bridge/items/" + std::string(word) + ".png", bridge_item_size,
                    bridge_item_size, [word](Canvas& c) { draw_word_picture(c, word); });
}

void add_bridge(AssetPlan& plan) {
    add_bridge_pictures(plan);
    add_bridge_skeletons(plan);
    add_bridge_sounds(plan);
}

}  // namespace lt::assets
