// A colouring picture of the wild: two lemurs on a palm branch, their ringed tails hanging down,
// and a crab on the sand below. Each tail's rings are two regions of three pieces each.

#include <cmath>

#include "tools/asset_gen/coloring_kit.h"

namespace lt::assets::coloring {

namespace {

// A cubic curve from (x0, y0) to (x3, y3), steered by the two points between.
struct Bezier {
    double x0, y0, x1, y1, x2, y2, x3, y3;
    std::pair<double, double> at(double t) const {
        // The four weights add up to 1, so t = 0 gives the first point and t = 1 the last. At t =
        // 0.5 they are 1/8, 3/8, 3/8 and 1/8, which puts the middle of lemur_a's tail at (282.5,
        // 371.25).
        const double u = 1 - t, a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        return {a * x0 + b * x1 + c * x2 + d * x3, a * y0 + b * y1 + c * y2 + d * y3};
    }
};

// The piece of a band `width` wide along the curve between t0 and t1.
PathFn band(Bezier b, double width, double t0, double t1) {
    return [=](cairo_t* cr) {
        Points left, right;
        // Nine samples from t0 to t1, both included, so a band ends on the cross line where the
        // next one begins and the pieces join up.
        for (int i = 0; i <= 8; ++i) {
            const double t = t0 + (t1 - t0) * i / 8;
            const auto [x, y] = b.at(t);
            // The direction comes from two points 0.01 to either side, clamped to the curve's
            // ends, where it becomes one-sided. The curve must not stand still there, since len is
            // a divisor.
            const auto [xa, ya] = b.at(std::max(0.0, t - 0.01));
            const auto [xb, yb] = b.at(std::min(1.0, t + 0.01));
            const double dx = xb - xa, dy = yb - ya, len = std::hypot(dx, dy);
            // The direction turned by a quarter and scaled to half the width. Where the curve runs
            // straight down with width 40, this is (-20, 0).
            const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
            left.push_back({x + nx, y + ny});
            // Inserting at the front reverses this side, so that appended to the other it leads
            // back to the start and closes the outline.
            right.insert(right.begin(), {x - nx, y - ny});
        }
        left.insert(left.end(), right.begin(), right.end());
        polygon(cr, left);
    };
}

// A lemur sitting on the branch at (x, 240), its tail along `tail` in rings of the regions
// `ring_a` and `ring_b` (three pieces each, from the root down).
Part lemur(const std::string& name, double x, int body, int ring_a, int ring_b, Bezier tail) {
    Part part{name, x, 235};
    // Even sixths of the tail go to ring_a and odd ones to ring_b, and i / 2 letters the pieces:
    // a, a, b, b, c, c from the root. The letter tells apart the pieces that share a region
    // number.
    for (int i = 0; i < 6; ++i)
        part.regions.push_back({i % 2 ? ring_b : ring_a, std::string(1, char('a' + i / 2)),
                                band(tail, 40, i / 6.0, (i + 1) / 6.0)});
    // The body takes three numbers in a row, body to body + 2, so the caller must keep both ring
    // numbers clear of them.
    part.regions.push_back({body, "", [x](cairo_t* cr) {
                                blob(cr, {{x - 42, 240},
                                          {x - 48, 190},
                                          {x - 25, 158},
                                          {x + 25, 158},
                                          {x + 48, 190},
                                          {x + 42, 240}});
                            }});
    part.regions.push_back({body + 1, "", [x](cairo_t* cr) { circle(cr, x, 125, 44); }});
    part.regions.push_back({body + 2, "", [x](cairo_t* cr) { ellipse(cr, x, 142, 32, 26); }});
    part.details = [x](cairo_t* cr) {
        line(cr, {{x - 34, 98}, {x - 46, 78}, {x - 24, 88}}, 6);  // the ears' tips
        line(cr, {{x + 34, 98}, {x + 46, 78}, {x + 24, 88}}, 6);
        eye(cr, x - 16, 116, 10);
        eye(cr, x + 16, 116, 10);
        dot(cr, x, 140, 6);
        smile(cr, x, 148, 18, 6, 4);
        line(cr, {{x - 20, 240}, {x - 28, 262}}, 6);  // the feet over the branch
        line(cr, {{x + 20, 240}, {x + 28, 262}}, 6);
    };
    return part;
}

}  // namespace

Picture lemurs_and_crab() {
    Picture p;
    p.name = "lemurs_and_crab";
    Part scene{"scene"};
    scene.regions = {
        {0, "", [](cairo_t* cr) { rect(cr, -10, -10, pic_w + 20, pic_h + 20); }},
        {1, "", [](cairo_t* cr) { circle(cr, 860, 95, 55); }},
        {2, "",
         [](cairo_t* cr) {
             ridge(cr, {{-20, 360}, {200, 352}, {500, 366}, {800, 350}, {1020, 362}}, 620);
         }},
        {3, "",
         [](cairo_t* cr) {
             ridge(cr, {{-20, 470}, {240, 440}, {520, 462}, {760, 436}, {1020, 458}}, 620);
         }},
    };
    Part tree{"tree", 190, 577};
    tree.regions = {
        {4, "",
         [](cairo_t* cr) {
             blob(cr, {{130, 590},
                       {150, 420},
                       {170, 280},
                       {190, 170},
                       {230, 170},
                       {215, 290},
                       {200, 430},
                       {205, 590}});
         }},
        {5, "", [](cairo_t* cr) { rrect(cr, 180, 238, 480, 30, 14); }},
        {6, "",
         [](cairo_t* cr) {
             Points xy;
             // Seven leaf tips at radius 150 alternate with seven notches at 60, and the factor
             // 0.55 flattens the crown. The first two points are (360, 140) and about (264, 154).
             for (int i = 0; i < 14; ++i) {
                 const double a = i * M_PI / 7, r = i % 2 ? 60 : 150;
                 xy.push_back({210 + std::cos(a) * r, 140 + std::sin(a) * r * 0.55});
             }
             blob(cr, xy);
         }},
    };
    tree.details = [](cairo_t* cr) {
        for (double y : {330.0, 400.0, 470.0, 540.0})
            curve(cr, {{150, y}, {175, y - 12}, {200, y}}, 4);
    };
    // The first lemur uses 7 to 9 for itself and 10 and 11 for its rings, the second 12 to 14 and
    // 15 and 16; the crab goes on from 17. The tails start at y 250, within the branch, which
    // spans 238 to 268.
    Part lemur_a = lemur("lemur_a", 360, 7, 10, 11, {330, 250, 300, 340, 250, 400, 280, 500});
    Part lemur_b = lemur("lemur_b", 560, 12, 15, 16, {590, 250, 620, 340, 660, 400, 630, 500});
    Part crab{"crab", 800, 490};
    crab.regions = {
        {17, "",
         [](cairo_t* cr) {
             blob(cr, {{700, 450}, {690, 400}, {720, 388}, {715, 420}, {745, 410}, {735, 455}});
         }},
        {18, "",
         [](cairo_t* cr) {
             blob(cr, {{900, 450}, {910, 400}, {880, 388}, {885, 420}, {855, 410}, {865, 455}});
         }},
        {19, "", [](cairo_t* cr) { ellipse(cr, 800, 490, 78, 44); }},
    };
    crab.details = [](cairo_t* cr) {
        // Three legs a side, mirrored about the crab's centre x 800. They spread outward: 12 apart
        // at the body and 16 at the tips.
        for (int i = 0; i < 3; ++i) {
            line(cr, {{735, 500.0 + i * 12}, {700, 520.0 + i * 16}}, 6);
            line(cr, {{865, 500.0 + i * 12}, {900, 520.0 + i * 16}}, 6);
        }
        line(cr, {{785, 450}, {780, 420}}, 5);
        line(cr, {{815, 450}, {820, 420}}, 5);
        eye(cr, 780, 414, 9);
        eye(cr, 820, 414, 9);
        smile(cr, 800, 489, 29, 9, 5);
    };
    p.parts = {scene, tree, lemur_a, lemur_b, crab};
    p.start_frames = 120;
    p.start["lemur_a"].translate = bob(120, 0, 40, 2);
    p.start["lemur_b"].translate = bob(120, 0, 40, 3);
    p.start["crab"].translate = bob(120, -60, 0, 2);
    p.start["tree"].rotate = sway(120, 1.5);
    p.idle["crab"].translate = bob(120, 30, 0);
    p.idle["crab"].rotate = sway(120, 4, 2);
    // The opposite signs make the two lemurs lean in opposite directions.
    p.idle["lemur_a"].rotate = sway(120, 3);
    p.idle["lemur_b"].rotate = sway(120, -3);
    return p;
}

}  // namespace lt::assets::coloring
