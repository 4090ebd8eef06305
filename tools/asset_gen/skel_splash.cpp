// The letters splash "UI/win_end/transition_letters.json", animation "action": five bright bands
// of big letters sweep in from alternate sides, cover the whole screen from frame 28 to frame 44
// (the game covers at 31 and jumps to 40) and sweep on out, clearing the screen by frame 72.

#include <cmath>
#include <stdexcept>

#include "tools/asset_gen/families.h"
#include "tools/asset_gen/letter_art.h"
#include "tools/asset_gen/skeleton_spec.h"

namespace lt::assets {

namespace {

using namespace palette;

constexpr int band_count = 5, letters_per_band = 6;
constexpr double band_w = 1900, band_h = 200, band_step = 180;
constexpr double enter_start_step = 3, enter_frames = 16, exit_start = 44, exit_frames = 16;
const Rgb band_colors[band_count] = {sky, pink, yellow, lime, purple};

RegionSpec band_region(int k) {
    const Rgb base = band_colors[k];
    return {"band_" + std::to_string(k), static_cast<int>(band_w / 2), static_cast<int>(band_h / 2),
            [base](Canvas& c) {
                cairo_t* cr = c.cr();
                const double w = c.width(), h = c.height();
                rounded_rect(cr, 0, 0, w, h, h / 2);
                vertical_gradient(cr, 0, h, lighten(base, 0.35), base);
                cairo_fill(cr);
                rounded_rect(cr, 0, h * 0.78, w, h * 0.22, h * 0.11);
                set_color(cr, darken(base, 0.12), 0.5);
                cairo_fill(cr);
                // A row of soft dots for texture.
                for (double x = h * 0.9; x < w - h * 0.6; x += h * 0.9) {
                    cairo_arc(cr, x, h * 0.18, h * 0.06, 0, 2 * M_PI);
                    set_color(cr, white, 0.35);
                    cairo_fill(cr);
                }
            }};
}

std::shared_ptr<SkeletonSpec> make_spec() {
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = "UI/win_end/transition_letters.json";
    spec->width = band_w;
    spec->height = band_step * (band_count - 1) + band_h;
    spec->event_names = {"covered"};
    spec->bones.push_back({"root"});
    SkinSpec skin{"default", {}};
    AnimationSpec action{"action", {}, {}, {{31, "covered"}}};

    for (int k = 0; k < band_count; ++k) spec->regions.push_back(band_region(k));
    for (int i = 0; i < 26; ++i) spec->regions.push_back(letter_region("letter_", i, 200));

    std::vector<SlotSpec> letter_slots;
    for (int k = 0; k < band_count; ++k) {
        const std::string band = "band_" + std::to_string(k);
        const double y = (band_count / 2 - k) * band_step;
        spec->bones.push_back({band, "root", 0, y});
        spec->slots.push_back({band, band, {}, band});
        skin.attachments[band] = {{band, band, 0, 0, 0, 1, 1, band_w, band_h}};

        // Even bands enter from the right, odd ones from the left; each keeps travelling out.
        const double dir = (k % 2 == 0) ? 1 : -1;
        const double s = k * enter_start_step;
        const double e = exit_start + k * 3;
        action.bones[band].translate = {
            {0, 2700 * dir},
            {s, 2700 * dir},
            {s + 7, 520 * dir},
            {s + 11, 90 * dir},
            {s + 14, -24 * dir},
            {s + enter_frames, 0},
            {e, 0},
            {e + 5, -150 * dir},
            {e + 11, -900 * dir},
            {e + exit_frames, -2700 * dir},
        };

        for (int j = 0; j < letters_per_band; ++j) {
            const int index = (k * letters_per_band + j) % 26;
            const std::string name = "letter_" + std::to_string(k) + "_" + std::to_string(j);
            const std::string region = letter_region_name("letter_", index);
            const double x = -625 + 250 * j;
            spec->bones.push_back({name, band, x, 0});
            letter_slots.push_back({name, name, {}, region});
            skin.attachments[name] = {{region, region}};
            const double tilt = ((j + k) % 2 == 0 ? 7 : -7);
            action.bones[name].scale = {{0, 0.5, 0.5},
                                        {s + 9, 0.5, 0.5},
                                        {s + 15 + j * 0.5, 1.18, 1.18},
                                        {s + 20 + j * 0.5, 0.94, 0.94},
                                        {s + 24 + j * 0.5, 1, 1}};
            action.bones[name].rotate = {
                {0, tilt}, {s + 14, tilt}, {s + 22, -tilt * 0.6}, {s + 30, tilt * 0.35}, {e, 0}};
        }
    }
    // Letters are drawn above every band.
    spec->slots.insert(spec->slots.end(), letter_slots.begin(), letter_slots.end());
    spec->skins.push_back(std::move(skin));
    spec->animations.push_back(std::move(action));
    return spec;
}

// The fraction of a w x h screen (centred on the skeleton) that the pose leaves uncovered, and the
// fraction it covers at all, measured at a quarter of the resolution.
struct Coverage {
    double uncovered = 0, touched = 0;
};
Coverage coverage(const SkeletonSpec& spec, double frame, double w, double h) {
    constexpr double scale = 0.25;
    Canvas c(static_cast<int>(w * scale), static_cast<int>(h * scale));
    cairo_t* cr = c.cr();
    cairo_translate(cr, c.width() / 2.0, c.height() / 2.0);
    cairo_scale(cr, scale, -scale);
    render_pose(cr, spec, "action", frame);
    const auto px = c.rgba();
    std::size_t open = 0, touched = 0;
    for (std::size_t i = 3; i < px.size(); i += 4) {
        if (px[i] < 250) ++open;
        if (px[i] > 0) ++touched;
    }
    const double n = static_cast<double>(px.size() / 4);
    return {open / n, touched / n};
}

}  // namespace

std::shared_ptr<const SkeletonSpec> splash_spec() {
    static const std::shared_ptr<const SkeletonSpec> spec = make_spec();
    return spec;
}

// The splash must hide the screen while the game swaps what lies behind it, on the widest and
// the tallest screens, and must leave the screen clear before and after.
void check_splash(const SkeletonSpec& spec) {
    const double end = spec.last_frame(*spec.animation("action"));
    for (auto [w, h] : {std::pair{1440.0, 575.0}, std::pair{1024.0, 800.0}}) {
        for (double f = 28; f <= 44; f += 1) {
            const Coverage c = coverage(spec, f, w, h);
            if (c.uncovered > 0)
                throw std::runtime_error("splash leaves " + std::to_string(c.uncovered * 100) +
                                         " % of the screen open at frame " + std::to_string(f));
        }
        for (double f : {0.0, end}) {
            const Coverage c = coverage(spec, f, w, h);
            if (c.touched > 0)
                throw std::runtime_error("splash is on screen at frame " + std::to_string(f));
        }
    }
    if (end < 60 || end > 80)
        throw std::runtime_error("splash lasts " + std::to_string(end) + " frames");
}

void add_splash(AssetPlan& plan) {
    auto spec = splash_spec();
    add_skeleton(plan, spec);
    plan.add({"check splash coverage", {}, [spec](const Output&) { check_splash(*spec); }, 15});
}

}  // namespace lt::assets
