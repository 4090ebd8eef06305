/*
 * Turns a Picture into a skeleton: each part becomes a bone under the root, and each region,
 * outline and details painter becomes an atlas image in a slot of its own. A painter is first run
 * on a recording surface to find its box, then kept in the spec to draw that box later, so it must
 * paint the same thing each time and own what it captures. Picture coordinates have y down and the
 * skeleton has y up, so heights are flipped where bones and attachments are placed. The shape
 * helpers only extend the current path, while the detail helpers start a new path and paint at
 * once. The motion helpers sample cosine and sine waves into keys that begin and end at the rest
 * pose.
 */
#include "tools/asset_gen/coloring_kit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>

namespace lt::assets::coloring {

namespace {

using palette::ink;

// A whole-pixel rectangle in picture coordinates. x and y can be negative, since the margin added
// by ink_box may reach past the canvas edge; the centres keep their half pixels.
struct Box {
    int x = 0, y = 0, w = 1, h = 1;
    double cx() const { return x + w / 2.0; }
    double cy() const { return y + h / 2.0; }
};

// Paints only within the picture's canvas: nothing outside it is ever shown.
PathFn on_canvas(PathFn paint) {
    return [paint](cairo_t* cr) {
        cairo_save(cr);
        cairo_rectangle(cr, 0, 0, pic_w, pic_h);
        cairo_clip(cr);
        paint(cr);
        cairo_restore(cr);
    };
}

// The pixels that `paint` covers on the canvas, grown by a pixel of smoothing on each side;
// none when it paints nothing there.
std::optional<Box> ink_box(const PathFn& paint) {
    // The surface has no bounds of its own, so the clip in on_canvas is what limits the measured
    // ink to the picture.
    cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(rec);
    on_canvas(paint)(cr);
    cairo_destroy(cr);
    double x = 0, y = 0, w = 0, h = 0;
    cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
    cairo_surface_destroy(rec);
    if (w <= 0 || h <= 0) return std::nullopt;
    // Rounds outward and adds 2 pixels on each side: ink from 10.3 to 20.6 gives x = 8 and w = 15,
    // ending at 23.
    Box b;
    b.x = static_cast<int>(std::floor(x)) - 2;
    b.y = static_cast<int>(std::floor(y)) - 2;
    b.w = static_cast<int>(std::ceil(x + w)) + 2 - b.x;
    b.h = static_cast<int>(std::ceil(y + h)) + 2 - b.y;
    return b;
}

// A region as the uncoloured picture holds it: white, shading softly toward its bottom, so a
// colour laid on it keeps some light and shade.
void fill_region(cairo_t* cr, const PathFn& path) {
    cairo_new_path(cr);
    path(cr);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The extents are taken before filling, and the first fill preserves the path, because the
    // shading pass needs both. Ending the gradient at the canvas bottom lets a region that runs
    // below it still reach full shade in view.
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    set_color(cr, palette::white);
    cairo_fill_preserve(cr);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, y0, 0, std::min(y1, pic_h));
    cairo_pattern_add_color_stop_rgba(shade, 0, ink.r, ink.g, ink.b, 0);
    cairo_pattern_add_color_stop_rgba(shade, 0.55, ink.r, ink.g, ink.b, 0.03);
    cairo_pattern_add_color_stop_rgba(shade, 1, ink.r, ink.g, ink.b, 0.13);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
}

void paint_outline(cairo_t* cr, const PathFn& path) {
    cairo_new_path(cr);
    path(cr);
    word_art::stroke(cr, ink, outline_width);
}

// A part of the atlas drawn by `paint` within `box`.
RegionSpec atlas_region(const std::string& name, const Box& box, PathFn paint) {
    // Shifts the picture so that the box's corner lands on the image's corner: with box.x = 8,
    // picture x = 10 is drawn at column 2. The canvas clip is set inside this shift and moves
    // along with it.
    return {name, box.w, box.h, [box, paint = on_canvas(std::move(paint))](Canvas& c) {
                cairo_t* cr = c.cr();
                cairo_save(cr);
                cairo_translate(cr, -box.x, -box.y);
                paint(cr);
                cairo_restore(cr);
            }};
}

// Sine-shaped keys every 6 frames: value(s) of s = the phase 0..1 of the whole run.
std::vector<Key> sampled(double frames, const std::function<Key(double)>& at) {
    std::vector<Key> out;
    // The closing key is added separately so that it falls exactly on `frames`: 120 frames give
    // keys at 0 to 114 plus one at 120, and 100 frames give 0 to 96 plus 100. Zero frames give
    // just the closing key. Many cycles in a short run get few keys each; 6 cycles in 120 frames
    // leave three or four.
    for (double f = 0; f < frames; f += 6) {
        Key k = at(f / frames);
        k.frame = f;
        out.push_back(k);
    }
    Key last = at(1);
    last.frame = frames;
    out.push_back(last);
    return out;
}

}  // namespace

// Slots are appended part by part and region by region, and that order is the draw order; region
// numbers play no part in it. Throws std::logic_error for a region that is not seen, a number out
// of range or a repeated slot name.
std::shared_ptr<const SkeletonSpec> picture_spec(const Picture& picture) {
    auto spec = std::make_shared<SkeletonSpec>();
    spec->path = "infinite_games/coloring/anims/anim_scene_" + picture.name + ".json";
    spec->width = pic_w;
    spec->height = pic_h;
    // Moves the art against the game's shift, in unscaled units: a shift_x of 70 puts the root at
    // -100, which is -70 again once shown at 0.7. shift_y keeps its sign because y points up here.
    spec->bones.push_back(
        {"root", "", -picture.shift_x / game_scale, picture.shift_y / game_scale});
    SkinSpec skin{"default", {}};
    std::set<std::string> slots;
    for (const Part& part : picture.parts) {
        // A pivot at (500, 288.5) lands on the origin; one at (400, 360) becomes (-100, -71.5).
        spec->bones.push_back(
            {part.name, "root", part.pivot_x - pic_w / 2, pic_h / 2 - part.pivot_y, part.rotation});
        // A slot of the part showing `paint`; `required` slots must paint on the canvas.
        auto attach = [&](const std::string& slot, PathFn paint, bool required) {
            const std::optional<Box> box = ink_box(paint);
            if (!box) {
                if (required) throw std::logic_error(picture.name + ": " + slot + " is not seen");
                return;
            }
            // The slot name also names the atlas image and keys the skin's attachments, so a
            // repeat would overwrite an earlier picture. Regions that share a number therefore
            // need different pieces.
            if (!slots.insert(slot).second)
                throw std::logic_error(picture.name + ": slot " + slot + " twice");
            spec->regions.push_back(atlas_region(slot, *box, std::move(paint)));
            spec->slots.push_back({slot, part.name, {}, slot});
            // The attachment is placed relative to its bone: pivot (400, 360) and box centre (285,
            // 450) give (-115, -90). The part's rotation is not undone, so it turns the art about
            // the pivot.
            skin.attachments[slot] = {
                {slot, slot, box->cx() - part.pivot_x, part.pivot_y - box->cy()}};
        };
        for (const Region& r : part.regions) {
            if (r.number < 0 || r.number > 127)
                throw std::logic_error(picture.name + ": region number out of 0..127");
            const std::string name =
                std::to_string(r.number) + (r.piece.empty() ? "" : "_" + r.piece);
            // The painters outlive this call inside the spec, so they capture a copy of the path
            // instead of referring to the caller's picture.
            const PathFn path = r.path;
            attach(
                "slot" + name, [path](cairo_t* cr) { fill_region(cr, path); }, true);
            // Its outline in a slot of its own, under the regions in front of it.
            attach(
                "line" + name, [path](cairo_t* cr) { paint_outline(cr, path); }, false);
        }
        // Details may be left empty, and calling an empty std::function would throw.
        if (part.details) {
            const PathFn details = part.details;
            attach(
                part.name + "_details",
                [details](cairo_t* cr) {
                    cairo_new_path(cr);
                    details(cr);
                },
                false);
        }
    }
    spec->skins.push_back(std::move(skin));
    // Takes keys by part name, so they must match the bones pushed above. The root's rotation is
    // set here for timing and replaces any that the picture gives.
    auto animation = [&](const std::string& name, const std::map<std::string, BoneTimelines>& bones,
                         double frames) {
        AnimationSpec a{name, bones, {}, {}};
        // The root holds still for the whole length, which sets the animation's duration.
        a.bones["root"].rotate = {{0, 0}, {frames, 0}};
        return a;
    };
    spec->animations = {animation("start", picture.start, picture.start_frames),
                        animation("idle", picture.idle, picture.idle_frames)};
    return spec;
}

void draw_grid_paper(Canvas& c) {
    cairo_t* cr = c.cr();
    set_color(cr, palette::white);
    cairo_paint(cr);
    // A line one unit wide centred on 0.5 covers exactly the first row or column of pixels. Only
    // the top and left edges are drawn; repeating the tile makes the grid.
    cairo_set_line_width(cr, 1);
    set_color(cr, rgb(0xd6e4f5));
    cairo_move_to(cr, 0.5, 0);
    cairo_line_to(cr, 0.5, c.height());
    cairo_move_to(cr, 0, 0.5);
    cairo_line_to(cr, c.width(), 0.5);
    cairo_stroke(cr);
}

void draw_stock_preview(Canvas& c, const SkeletonSpec& spec) {
    cairo_t* cr = c.cr();
    set_color(cr, palette::white);
    cairo_paint(cr);
    cairo_save(cr);
    cairo_translate(cr, c.width() / 2.0, c.height() / 2.0);
    cairo_scale(cr, game_scale, -game_scale);
    render_pose(cr, spec, "start", 0);
    // Undoing the centring and the flipped scale first keeps the paper aligned to canvas pixels, a
    // line every 32. Multiplying leaves the picture unchanged under white paper and tints it under
    // the lines.
    cairo_restore(cr);
    Canvas grid(32, 32);
    draw_grid_paper(grid);
    cairo_pattern_t* paper = cairo_pattern_create_for_surface(grid.surface());
    cairo_pattern_set_extend(paper, CAIRO_EXTEND_REPEAT);
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    cairo_set_source(cr, paper);
    cairo_paint(cr);
    cairo_pattern_destroy(paper);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// ---- shapes ----

void rect(cairo_t* cr, double x, double y, double w, double h) {
    cairo_new_sub_path(cr);
    cairo_rectangle(cr, x, y, w, h);
}

void rrect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    rounded_rect(cr, x, y, w, h, r);
}

void cloud(cairo_t* cr, double cx, double cy, double w) {
    const double h = w * 0.42;
    blob(cr, {{cx - w / 2, cy + h * 0.25},
              {cx - w * 0.36, cy - h * 0.2},
              {cx - w * 0.12, cy - h * 0.5},
              {cx + w * 0.14, cy - h * 0.42},
              {cx + w * 0.34, cy - h * 0.3},
              {cx + w / 2, cy + h * 0.1},
              {cx + w * 0.3, cy + h * 0.5},
              {cx - w * 0.3, cy + h * 0.5}});
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, double turn) {
    cairo_new_sub_path(cr);
    star_path(cr, cx, cy, outer, inner, 5, turn);
}

namespace {

// A smooth open curve through the points (Catmull-Rom turned into Bézier curves, as blob).
void smooth_path(cairo_t* cr, const Points& p) {
    const long n = static_cast<long>(p.size());
    if (n < 2) return;
    // Repeats the end points for neighbours outside the list, so the first and last segments need
    // no special case; the index is signed because i - 1 starts at -1. For x values 0, 30, 60 the
    // first segment's control points are at 5 and 20.
    auto at = [&](long i) { return p[static_cast<std::size_t>(std::clamp(i, 0L, n - 1))]; };
    cairo_move_to(cr, p[0].first, p[0].second);
    for (long i = 0; i + 1 < n; ++i) {
        const auto [x0, y0] = at(i - 1);
        const auto [x1, y1] = at(i);
        const auto [x2, y2] = at(i + 1);
        const auto [x3, y3] = at(i + 2);
        cairo_curve_to(cr, x1 + (x2 - x0) / 6, y1 + (y2 - y0) / 6, x2 - (x3 - x1) / 6,
                       y2 - (y3 - y1) / 6, x2, y2);
    }
}

}  // namespace

// Needs at least two points: front() and back() are undefined on an empty list, and a single point
// adds no curve.
void ridge(cairo_t* cr, const Points& points, double bottom) {
    cairo_new_sub_path(cr);
    smooth_path(cr, points);
    cairo_line_to(cr, points.back().first, bottom);
    cairo_line_to(cr, points.front().first, bottom);
    cairo_close_path(cr);
}

void pie(cairo_t* cr, double cx, double cy, double r, double from, double to) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy);
    // The arc is joined to the centre by a straight line, and closing adds the other edge. If `to`
    // is less than `from`, cairo adds full turns until it is greater.
    cairo_arc(cr, cx, cy, r, from * M_PI / 180, to * M_PI / 180);
    cairo_close_path(cr);
}

// ---- details ----

void line(cairo_t* cr, const Points& points, double width) {
    cairo_new_path(cr);
    // Without a current point cairo_line_to acts as a move, so the first point needs no special
    // case.
    for (const auto& [x, y] : points) cairo_line_to(cr, x, y);
    word_art::stroke(cr, ink, width);
}

void curve(cairo_t* cr, const Points& points, double width) {
    cairo_new_path(cr);
    smooth_path(cr, points);
    word_art::stroke(cr, ink, width);
}

void dot(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    circle(cr, cx, cy, r);
    word_art::fill(cr, ink);
}

// ---- motion ----

std::vector<Key> sway(double frames, double amount, int swings) {
    // sway(120, 10) is 10 at frame 30, 0 at 60 and -10 at 90.
    return sampled(frames, [=](double s) {
        return Key{0, amount * std::sin(2 * M_PI * swings * s), 0};
    });
}

std::vector<Key> bob(double frames, double dx, double dy, int bobs) {
    return sampled(frames, [=](double s) {
        // The weight runs from 0 to 1 and back without going negative, so the part moves to one
        // side of its rest only. bob(120, 0, 12, 2) is at 12 on frames 30 and 90.
        const double w = (1 - std::cos(2 * M_PI * bobs * s)) / 2;
        return Key{0, dx * w, dy * w};
    });
}

std::vector<Key> pulse(double frames, double size, int pulses) {
    return sampled(frames, [=](double s) {
        // A size below 1 shrinks the part: pulse(120, 0.8) is 0.9 at frame 30 and 0.8 at 60.
        const double w = 1 + (size - 1) * (1 - std::cos(2 * M_PI * pulses * s)) / 2;
        return Key{0, w, w};
    });
}

}  // namespace lt::assets::coloring
