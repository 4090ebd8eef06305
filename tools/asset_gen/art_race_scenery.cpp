// Beside the race's road: three bushes, four trees (round, pine, fruit and birch) with branches
// for the birds to sit on, and four road signs on posts. All stand on their bottom edge.

#include <cmath>
#include <tuple>

#include "tools/asset_gen/picture.h"
#include "tools/asset_gen/race_art.h"
#include "tools/asset_gen/scenery.h"

namespace lt::assets {

namespace {

using namespace palette;

const std::string root = "infinite_games/race/";
// Bushes shade from a lightened `leaf` down to `leaf_dark`; tree 1 takes `leaf` for its crown,
// while the pine, fruit tree and birch set their own greens.
const Rgb bark = rgb(0x9a6a3f), leaf = rgb(0x3fb54f), leaf_dark = rgb(0x2a8a40);

// Leaves one path of overlapping circles, each given as x, y and radius, and paints nothing
// itself: the caller sets the colour, fills with the path preserved, then inks it.
void blob(cairo_t* cr, const std::vector<std::tuple<double, double, double>>& balls) {
    cairo_new_path(cr);
    for (auto [x, y, r] : balls) {
        // Without a new sub-path, cairo would join the end of the last circle to the start of this
        // one with a straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    }
    // The circles all turn the same way, so the winding rule fills their union; even-odd would
    // leave holes where two overlap. The rule stays set on the context after the return.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void draw_bush(Canvas& c, int n) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    std::vector<std::tuple<double, double, double>> balls;
    const int count = 3 + n;
    for (int i = 0; i < count; ++i) {
        const double t = (i + 0.5) / count;
        // The radius swells from about 0.3 of the height at the sides to at most 0.42 in the
        // middle. Each centre lies 0.95 of a radius above the bottom edge, so the ball dips
        // slightly below the picture and the bush sits flat on the ground.
        const double r = h * (0.3 + 0.12 * std::sin(t * M_PI));
        balls.emplace_back(w * (0.12 + 0.76 * t), h - r * 0.95, r);
    }
    // One more ball in the middle lifts the top to 0.08 of the height; the row alone reaches no
    // higher than about 0.18.
    balls.emplace_back(w * 0.5, h * 0.42, h * 0.34);
    blob(cr, balls);
    vertical_gradient(cr, 0, h, lighten(leaf, 0.2), leaf_dark);
    cairo_fill_preserve(cr);
    race_ink(cr, 4);
    const Rgb berry = n == 1 ? red : n == 2 ? pink : yellow;
    for (int i = 0; i < 6; ++i) {
        // The remainder runs 0, 1, 2, 0, 1, 2, so the berries sit at 0.45, 0.55 and 0.65 of the
        // height in turn.
        cairo_arc(cr, w * (0.22 + 0.11 * i), h * (0.45 + 0.2 * ((i * 7) % 3) / 2.0), 5, 0,
                  2 * M_PI);
        set_color(cr, berry);
        cairo_fill(cr);
    }
}

// `width` is half the trunk's breadth at the ground, narrowing to 0.4 of that at the top: 20 gives
// 40 pixels at the foot and 16 at the top. Since y grows downward, `ground` must be larger than
// `top`.
void trunk(cairo_t* cr, double x, double ground, double top, double width) {
    cairo_move_to(cr, x - width, ground);
    cairo_curve_to(cr, x - width * 0.6, ground - (ground - top) * 0.5, x - width * 0.5, top,
                   x - width * 0.4, top);
    cairo_line_to(cr, x + width * 0.4, top);
    cairo_curve_to(cr, x + width * 0.5, top, x + width * 0.6, ground - (ground - top) * 0.5,
                   x + width, ground);
    cairo_close_path(cr);
    vertical_gradient(cr, top, ground, lighten(bark, 0.15), darken(bark, 0.15));
    cairo_fill_preserve(cr);
    race_ink(cr, 4);
}

// A bare branch reaching out to one side from the trunk: where the birds sit.
void branch(cairo_t* cr, double x, double y, double length, double side) {
    // `side` is 1 for right or -1 for left. The tip ends 18 pixels above the start, at y - 10, a
    // height that race_tree_perch relies on.
    cairo_move_to(cr, x, y + 8);
    cairo_curve_to(cr, x + side * length * 0.4, y + 4, x + side * length * 0.7, y - 6,
                   x + side * length, y - 10);
    cairo_set_line_width(cr, 12);
    set_color(cr, ink);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The path is kept and stroked again in bark, 7 wide over 12, which leaves an ink rim of 2.5
    // pixels on each side.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 7);
    set_color(cr, bark);
    cairo_stroke(cr);
}

void draw_tree(Canvas& c, int n) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), cx = w / 2;
    if (n == 2) {
        // A pine: stacked triangles.
        trunk(cr, cx, h, h * 0.7, 16);
        branch(cr, cx, h * 0.74, w * 0.4, 1);
        for (int i = 0; i < 3; ++i) {
            // Each tier starts 0.14 of the height above the hem of the one before and is wider, so
            // drawing from the top down lets it cover that hem.
            const double top = h * (0.02 + 0.2 * i), bottom = h * (0.36 + 0.2 * i);
            const double half = w * (0.24 + 0.08 * i);
            cairo_move_to(cr, cx, top);
            cairo_curve_to(cr, cx + half * 0.4, top + (bottom - top) * 0.4, cx + half * 0.8,
                           bottom - 20, cx + half, bottom);
            cairo_line_to(cr, cx - half, bottom);
            cairo_curve_to(cr, cx - half * 0.8, bottom - 20, cx - half * 0.4,
                           top + (bottom - top) * 0.4, cx, top);
            cairo_close_path(cr);
            vertical_gradient(cr, top, bottom, rgb(0x4cc461), rgb(0x1f7a3c));
            cairo_fill_preserve(cr);
            race_ink(cr, 4);
        }
        return;
    }
    trunk(cr, cx, h, h * 0.38, n == 4 ? 12 : 20);
    if (n == 4) {
        // A birch: white bark with dark marks.
        cairo_rectangle(cr, cx - 8, h * 0.4, 16, h * 0.6 - 4);
        set_color(cr, rgb(0xf4f1ea));
        cairo_fill(cr);
        for (int i = 0; i < 6; ++i) {
            cairo_rectangle(cr, cx - 8 + (i % 2) * 6, h * (0.45 + 0.09 * i), 9, 4);
            set_color(cr, ink);
            cairo_fill(cr);
        }
    }
    // The branch must stay below the crown to look bare. Tree 3 is the tightest: its crown ends
    // near y = 181 and the branch tip is at about 188.
    branch(cr, cx, h * 0.62, w * 0.42, n == 3 ? -1 : 1);
    const double cy = h * 0.3, s = w * 0.95;
    // Offsets and radii are shares of `s`, so the crown scales with the picture's width. It spans
    // from 0.34 of `s` above `cy` to 0.36 below, which the gradient follows.
    blob(cr, {{cx, cy - s * 0.06, s * 0.28},
              {cx - s * 0.24, cy + s * 0.06, s * 0.2},
              {cx + s * 0.24, cy + s * 0.06, s * 0.2},
              {cx, cy + s * 0.14, s * 0.22}});
    const Rgb leaves = n == 4 ? rgb(0x9be15d) : n == 3 ? rgb(0x37b24d) : leaf;
    vertical_gradient(cr, cy - s * 0.35, cy + s * 0.36, lighten(leaves, 0.25),
                      darken(leaves, 0.15));
    cairo_fill_preserve(cr);
    race_ink(cr, 5);
    cairo_arc(cr, cx - s * 0.1, cy - s * 0.14, s * 0.08, 0, 2 * M_PI);
    set_color(cr, white, 0.25);
    cairo_fill(cr);
    if (n == 3)
        for (auto [dx, dy] : {std::pair{-0.18, 0.04}, std::pair{0.14, -0.1}, std::pair{0.2, 0.14},
                              std::pair{-0.04, 0.2}, std::pair{0.02, -0.2}}) {
            cairo_arc(cr, cx + dx * s, cy + dy * s, s * 0.04, 0, 2 * M_PI);
            set_color(cr, red);
            cairo_fill_preserve(cr);
            race_ink(cr, 2);
        }
}

// A sign on a post: a board of one of four friendly kinds.
void draw_sign(Canvas& c, int n) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), cx = w / 2, board = 56;
    rounded_rect(cr, cx - 5, board, 10, h - board - 2, 4);
    set_color(cr, grey);
    cairo_fill_preserve(cr);
    race_ink(cr, 3);
    // The board's centre is at y = 32 with a radius of 28, so the disc spans 4 to 60, leaving room
    // for its outline above and hiding the post's top at 56.
    const double by = board / 2 + 4, r = board / 2;
    if (n == 0) {  // the way on: a blue disc with a white arrow
        cairo_arc(cr, cx, by, r, 0, 2 * M_PI);
        set_color(cr, blue);
        cairo_fill_preserve(cr);
        race_ink(cr, 4);
        cairo_move_to(cr, cx - 14, by - 6);
        cairo_line_to(cr, cx + 2, by - 6);
        cairo_line_to(cr, cx + 2, by - 14);
        cairo_line_to(cr, cx + 16, by);
        cairo_line_to(cr, cx + 2, by + 14);
        cairo_line_to(cr, cx + 2, by + 6);
        cairo_line_to(cr, cx - 14, by + 6);
        cairo_close_path(cr);
        set_color(cr, white);
        cairo_fill(cr);
    } else if (n == 1 || n == 2) {  // a loop or a jump ahead: a yellow warning triangle
        cairo_move_to(cr, cx, by - r);
        cairo_line_to(cr, cx + r, by + r * 0.8);
        cairo_line_to(cr, cx - r, by + r * 0.8);
        cairo_close_path(cr);
        set_color(cr, yellow);
        cairo_fill_preserve(cr);
        race_ink(cr, 4);
        if (n == 1) {
            cairo_arc(cr, cx, by + 6, 9, 0, 2 * M_PI);
            race_ink(cr, 4);
        } else {
            cairo_move_to(cr, cx - 14, by + 12);
            cairo_line_to(cr, cx + 10, by + 12);
            cairo_line_to(cr, cx + 10, by);
            cairo_close_path(cr);
            set_color(cr, ink);
            cairo_fill(cr);
        }
    } else {  // well done: a green board with a star
        rounded_rect(cr, cx - r, by - r * 0.8, 2 * r, r * 1.6, 8);
        set_color(cr, green);
        cairo_fill_preserve(cr);
        race_ink(cr, 4);
        star_path(cr, cx, by, 16, 7, 5);
        set_color(cr, yellow);
        cairo_fill(cr);
    }
}

}  // namespace

// Indexed by n - 1 and shared by the drawing and the perch, so that a resized tree moves its perch
// too.
constexpr int tree_w[] = {240, 200, 250, 210}, tree_h[] = {330, 380, 320, 360};

// The branch of draw_tree: three quarters of the way to its tip, on the bark's top.
RacePerch race_tree_perch(int n) {
    // The result is measured from the trunk's foot, with y upward: a branch at 0.62 of the height
    // has its tip 0.38 of the height plus 10 above the ground. Tree 1 gives 75.6 and 135.4; tree 3
    // has a negative x. `n` must be 1 to 4, and changes to the branches in draw_tree must be
    // repeated here.
    const double w = tree_w[n - 1], h = tree_h[n - 1];
    if (n == 2) return {w * 0.42 * 0.75, h * 0.26 + 10};
    return {(n == 3 ? -1 : 1) * w * 0.42 * 0.75, h * 0.38 + 10};
}

void add_race_scenery(AssetPlan& plan) {
    const int bush_w[] = {150, 190, 230}, bush_h[] = {90, 105, 120};
    for (int n = 1; n <= 3; ++n)
        add_picture(plan, root + "trees/bush_" + std::to_string(n) + ".png", bush_w[n - 1],
                    bush_h[n - 1], [n](Canvas& c) { draw_bush(c, n); });
    for (int n = 1; n <= 4; ++n)
        add_picture(plan, root + "trees/tree_" + std::to_string(n) + ".png", tree_w[n - 1],
                    tree_h[n - 1], [n](Canvas& c) { draw_tree(c, n); });
    // Signs count from 0, unlike bushes and trees. The lambdas capture `n` by value, so each
    // picture keeps its own number after the loop moves on.
    for (int n = 0; n < 4; ++n)
        add_picture(plan, root + "signs/sign_" + std::to_string(n) + ".png", 72, 150,
                    [n](Canvas& c) { draw_sign(c, n); });
}

}  // namespace lt::assets
