// The race's horn button: a round candy button with a rubber-bulb horn on it. At rest it bobs;
// pressed it squashes, and while held it shakes with sound waves; let go it springs back.

#include <cmath>

#include "tools/asset_gen/race_art.h"

namespace lt::assets {

namespace {

using namespace palette;

void draw_button(Canvas& c) {
    const double w = c.width(), h = c.height();
    candy_rect(c.cr(), 6, 6, w - 12, h - 12, (h - 12) / 2, rgb(0xffb020), 9);
}

void draw_horn(Canvas& c) {
    cairo_t* cr = c.cr();
    const double h = c.height();
    // The rubber bulb on the left, the brass bell opening to the right.
    cairo_arc(cr, 34, h / 2, 26, 0, 2 * M_PI);
    vertical_gradient(cr, h / 2 - 26, h / 2 + 26, rgb(0xff7a7f), rgb(0xd63a45));
    cairo_fill_preserve(cr);
    race_ink(cr, 4);
    cairo_move_to(cr, 58, h / 2 - 8);
    cairo_line_to(cr, 100, h / 2 - 6);
    cairo_curve_to(cr, 118, h / 2 - 10, 130, h / 2 - 30, 136, h / 2 - 34);
    cairo_line_to(cr, 136, h / 2 + 34);
    cairo_curve_to(cr, 130, h / 2 + 30, 118, h / 2 + 10, 100, h / 2 + 6);
    cairo_line_to(cr, 58, h / 2 + 8);
    cairo_close_path(cr);
    vertical_gradient(cr, h / 2 - 34, h / 2 + 34, rgb(0xfff09a), rgb(0xe0a400));
    cairo_fill_preserve(cr);
    race_ink(cr, 4);
    cairo_arc(cr, 26, h / 2 - 10, 7, 0, 2 * M_PI);
    set_color(cr, white, 0.6);
    cairo_fill(cr);
}

void draw_wave(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_arc(cr, -w * 0.6, h / 2, w * 1.3, -0.5, 0.5);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_color(cr, white);
    cairo_stroke(cr);
}

}  // namespace

std::shared_ptr<const SkeletonSpec> race_horn_spec() {
    static const std::shared_ptr<const SkeletonSpec> spec = [] {
        auto s = std::make_shared<SkeletonSpec>();
        s->path = "infinite_games/race/ui/gudok.json";
        s->width = 200;
        s->height = 100;
        s->regions = {{"button", 200, 100, draw_button},
                      {"horn", 150, 90, draw_horn},
                      {"wave", 30, 60, draw_wave}};
        s->bones = {{"root"},
                    {"button", "root"},
                    {"horn", "button", -10, 0},
                    {"wave_0", "button", 62, 0},
                    {"wave_1", "button", 80, 0}};
        s->slots = {{"button", "button", {}, "button"},
                    {"horn", "horn", {}, "horn"},
                    {"wave_0", "wave_0", {1, 1, 1, 0}, "wave"},
                    {"wave_1", "wave_1", {1, 1, 1, 0}, "wave"}};
        SkinSpec skin{"default", {}};
        skin.attachments["button"] = {{"button", "button"}};
        skin.attachments["horn"] = {{"horn", "horn"}};
        skin.attachments["wave_0"] = {{"wave", "wave"}};
        skin.attachments["wave_1"] = {{"wave", "wave", 0, 0, 0, 1.3, 1.3}};
        s->skins.push_back(std::move(skin));
        AnimationSpec rest{"idle_1", {}, {}, {}};
        rest.bones["button"].scale = {{0, 1, 1}, {40, 1.03, 0.97}, {80, 1, 1}};
        rest.bones["horn"].rotate = {{0, 0}, {20, 3}, {60, -3}, {80, 0}};
        AnimationSpec held{"idle_2", {}, {}, {}};
        held.bones["button"].scale = {{0, 0.92, 0.9}, {12, 0.92, 0.9}};
        held.bones["horn"].translate = {{0, -2, 0}, {3, 2, 0}, {6, -2, 0}, {9, 2, 0}, {12, -2, 0}};
        for (int i = 0; i < 2; ++i) {
            const std::string w = "wave_" + std::to_string(i);
            held.slots[w].rgba = {{0, {1, 1, 1, i ? 0.4 : 1}},
                                  {6, {1, 1, 1, i ? 1 : 0.4}},
                                  {12, {1, 1, 1, i ? 0.4 : 1}}};
        }
        AnimationSpec press{"action_1", {}, {}, {}};
        press.bones["button"].scale = {{0, 1, 1}, {4, 0.86, 0.82}, {8, 0.92, 0.9}};
        press.bones["horn"].scale = {{0, 1, 1}, {4, 1.12, 0.9}, {8, 1, 1}};
        AnimationSpec release{"action_2", {}, {}, {}};
        release.bones["button"].scale = {{0, 0.92, 0.9}, {5, 1.08, 1.1}, {10, 1, 1}};
        s->animations = {std::move(rest), std::move(held), std::move(press), std::move(release)};
        return s;
    }();
    return spec;
}

}  // namespace lt::assets
