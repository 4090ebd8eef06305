// The start logo "UI/logo.png": the game's name on a sky-blue sign with a trail of dots under it.
// It is designed as a skeleton whose animation pops the letters in one by one; the start screen
// animates the still picture itself, so the generator writes the animation's last pose. Writing
// the skeleton too (`add_skeleton(plan, logo_spec())`) gives "UI/start/logo.json" with "action".

#include <cmath>

#include "tools/asset_gen/families.h"
#include "tools/asset_gen/letter_art.h"
#include "tools/asset_gen/skeleton_spec.h"

namespace lt::assets {

namespace {

using namespace palette;

constexpr double sign_w = 880, sign_h = 430, letter_size = 150;

std::shared_ptr<SkeletonSpec> make_spec() {
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = "UI/start/logo.json";
    spec->width = sign_w + 40;
    spec->height = sign_h + 40;
    spec->bones.push_back({"root"});
    SkinSpec skin{"default", {}};
    AnimationSpec action{"action", {}, {}, {}};

    spec->regions.push_back(
        {"sign", static_cast<int>(sign_w / 2), static_cast<int>(sign_h / 2), [](Canvas& c) {
             cairo_t* cr = c.cr();
             const double w = c.width(), h = c.height();
             rounded_rect(cr, 2, 2, w - 4, h - 4, 60);
             vertical_gradient(cr, 0, h, lighten(sky, 0.45), sky);
             cairo_fill_preserve(cr);
             cairo_set_line_width(cr, 6);
             set_color(cr, white);
             cairo_stroke(cr);
         }});
    spec->bones.push_back({"sign", "root"});
    spec->slots.push_back({"sign", "sign", {}, "sign"});
    skin.attachments["sign"] = {{"sign", "sign", 0, 0, 0, 1, 1, sign_w, sign_h}};
    action.bones["sign"].scale = {{0, 0.2, 0.2}, {10, 1.06, 1.06}, {16, 0.98, 0.98}, {20, 1, 1}};
    action.slots["sign"].rgba = {{0, {1, 1, 1, 0}}, {8, {1, 1, 1, 1}}};

    const std::string rows[2] = {"Letter", "Trail"};
    const double row_y[2] = {80, -72};
    int n = 0;
    for (int r = 0; r < 2; ++r) {
        std::vector<double> widths;
        double total = 0;
        for (char ch : rows[r]) {
            const InkBox b = measure_text(std::string(1, ch), letter_size);
            widths.push_back(b.w);
            total += b.w + 14;
        }
        double x = -total / 2;
        for (std::size_t i = 0; i < rows[r].size(); ++i, ++n) {
            const std::string text(1, rows[r][i]);
            const std::string name = "logo_" + std::to_string(n);
            const Rgb color = letter_color(n * 3 + 1);
            const InkBox box = measure_text(text, letter_size);
            const StickerStyle st = letter_style(color, letter_size);
            const double margin = st.outline_width + 4;
            const int w = static_cast<int>(std::ceil(box.w + 2 * margin));
            const int h = static_cast<int>(std::ceil(box.h + 2 * margin + st.outline_width));
            spec->regions.push_back({name, w, h, [text, color, margin, box](Canvas& c) {
                                         draw_letter_sticker(c.cr(), text, letter_size,
                                                             c.width() / 2.0, margin + box.h / 2,
                                                             color);
                                     }});
            const double cx = x + widths[i] / 2;
            x += widths[i] + 14;
            // Letters stand on a common baseline: the ink box's bottom for most letters.
            const double baseline_y = row_y[r] - 50;
            const double cy = baseline_y - (box.y + box.h / 2) - st.outline_width / 2;
            spec->bones.push_back({name, "root", cx, cy});
            spec->slots.push_back({name, name, {}, name});
            skin.attachments[name] = {{name, name}};
            const double t = 14 + n * 5;
            action.bones[name].scale = {
                {0, 0, 0}, {t, 0, 0}, {t + 6, 1.25, 1.25}, {t + 10, 0.9, 0.9}, {t + 14, 1.0, 1.0}};
            action.bones[name].rotate = {
                {t, n % 2 ? 12.0 : -12.0}, {t + 10, n % 2 ? -4.0 : 4.0}, {t + 16, 0}};
        }
    }

    // The trail: dots that appear one after another under the name.
    spec->regions.push_back({"dot", 40, 40, [](Canvas& c) {
                                 cairo_t* cr = c.cr();
                                 cairo_arc(cr, 20, 20, 16, 0, 2 * M_PI);
                                 set_color(cr, white);
                                 cairo_fill_preserve(cr);
                                 cairo_set_line_width(cr, 4);
                                 set_color(cr, orange);
                                 cairo_stroke(cr);
                             }});
    for (int i = 0; i < 9; ++i) {
        const std::string name = "dot_" + std::to_string(i);
        const double x = -320 + i * 80;
        const double y = -160 + 8 * std::sin(i * 1.1);
        spec->bones.push_back({name, "root", x, y});
        spec->slots.push_back({name, name, {}, "dot"});
        skin.attachments[name] = {{"dot", "dot"}};
        const double t = 75 + i * 4;
        action.bones[name].scale = {{0, 0, 0}, {t, 0, 0}, {t + 4, 1.3, 1.3}, {t + 8, 1, 1}};
    }
    // Hold the finished picture for a moment: the last key ends the animation.
    action.bones["root"].rotate = {{0, 0}, {130, 0}};

    spec->skins.push_back(std::move(skin));
    spec->animations.push_back(std::move(action));
    return spec;
}

}  // namespace

std::shared_ptr<const SkeletonSpec> logo_spec() {
    static const std::shared_ptr<const SkeletonSpec> spec = make_spec();
    return spec;
}

void add_logo(AssetPlan& plan) {
    auto spec = logo_spec();
    add_picture(plan, "UI/logo.png", static_cast<int>(spec->width), static_cast<int>(spec->height),
                [spec](Canvas& c) {
                    cairo_t* cr = c.cr();
                    cairo_translate(cr, c.width() / 2.0, c.height() / 2.0);
                    cairo_scale(cr, 1, -1);
                    render_pose(cr, *spec, "action", spec->last_frame(*spec->animation("action")));
                });
}

}  // namespace lt::assets
