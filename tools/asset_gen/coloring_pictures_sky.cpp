// Colouring pictures up in the air: a hot-air balloon over the hills, and a rocket in space.

#include <cmath>

#include "tools/asset_gen/coloring_kit.h"

namespace lt::assets::coloring {

namespace {

// The sun with its rays as outline strokes.
void sun_rays(cairo_t* cr, double cx, double cy, double r, int rays) {
    // The rays are spread evenly over the full turn, the first pointing right. Each starts 14
    // outside the disc and is 24 long, so r = 55 gives radii 69 to 93. With no rays the loop does
    // not run, so the division by rays is not reached.
    for (int i = 0; i < rays; ++i) {
        const double a = i * 2 * M_PI / rays;
        line(cr, {{cx + std::cos(a) * (r + 14), cy + std::sin(a) * (r + 14)},
                  {cx + std::cos(a) * (r + 38), cy + std::sin(a) * (r + 38)}});
    }
}

// ---- the balloon ----------------------------------------------------------------------------

constexpr double env_cx = 480, env_top = 55, env_wide_y = 175, env_neck = 320, env_r = 135,
                 env_neck_w = 36;

// Half the envelope's width at height y, from two curves that meet at env_wide_y with the value
// env_r and no kink. Above it is a quarter ellipse, 0 wide at env_top; below it a cosine narrows
// to env_neck_w at env_neck. So y = 115 gives 135 * sqrt(0.75), about 117, and y = 247.5 gives 36
// + 99 * 0.707, about 106. The max keeps the root at 0 for a y above the top, where 1 - t * t is
// negative.
double envelope_half_width(double y) {
    if (y <= env_wide_y) {
        const double t = (env_wide_y - y) / (env_wide_y - env_top);
        return env_r * std::sqrt(std::max(0.0, 1 - t * t));
    }
    const double t = (y - env_wide_y) / (env_neck - env_wide_y);
    return env_neck_w + (env_r - env_neck_w) * std::cos(t * M_PI / 2);
}

// The gore of the envelope between the meridians at fractions f0 and f1 (-1 left .. 1 right).
PathFn gore(double f0, double f1) {
    // The fractions are captured by value because the lambda runs after gore has returned.
    return [f0, f1](cairo_t* cr) {
        Points xy;
        // Down the f0 meridian, then back up the f1 one, so the outline closes without crossing
        // itself. The height of 265 divides evenly by the step of 5, so both walks include the top
        // and the neck. At the top the half width is 0 and both sides meet in (480, 55).
        for (double y = env_top; y <= env_neck; y += 5)
            xy.push_back({env_cx + f0 * envelope_half_width(y), y});
        for (double y = env_neck; y >= env_top; y -= 5)
            xy.push_back({env_cx + f1 * envelope_half_width(y), y});
        polygon(cr, xy);
    };
}

}  // namespace

// The regions run from 0 to 16 over five parts. The variable ship carries the part name "balloon",
// and that name is the key for its motion below.
Picture balloon() {
    Picture p;
    p.name = "balloon";
    Part scene{"scene"};
    scene.regions = {
        {0, "", [](cairo_t* cr) { rect(cr, -10, -10, pic_w + 20, pic_h + 20); }},
        {1, "",
         [](cairo_t* cr) {
             ridge(cr,
                   {{-20, 400},
                    {140, 350},
                    {330, 392},
                    {520, 345},
                    {720, 385},
                    {880, 335},
                    {1020, 370}},
                   600);
         }},
        {2, "",
         [](cairo_t* cr) {
             ridge(cr, {{-20, 455}, {150, 425}, {330, 450}, {470, 515}, {540, 600}}, 620);
         }},
        {3, "",
         [](cairo_t* cr) {
             ridge(cr, {{400, 600}, {560, 478}, {760, 435}, {900, 445}, {1020, 425}}, 620);
         }},
        {4, "", [](cairo_t* cr) { rrect(cr, 148, 372, 30, 78, 6); }},
        {5, "",
         [](cairo_t* cr) {
             blob(cr, {{100, 360},
                       {118, 300},
                       {165, 272},
                       {215, 300},
                       {228, 352},
                       {190, 392},
                       {135, 392}});
         }},
        {6, "", [](cairo_t* cr) { rect(cr, 760, 380, 110, 80); }},
        {7, "",
         [](cairo_t* cr) {
             polygon(cr, {{745, 386}, {815, 322}, {885, 386}});
         }},
        {8, "", [](cairo_t* cr) { rrect(cr, 798, 408, 34, 52, 10); }},
    };
    scene.details = [](cairo_t* cr) {
        rect(cr, 776, 396, 16, 16);
        // The bar at y 404 cuts the 16 high window, 396 to 412, in half.
        line(cr, {{776, 404}, {792, 404}}, 4);
        curve(cr, {{600, 540}, {630, 525}, {660, 540}}, 5);  // grass tufts
        curve(cr, {{60, 520}, {85, 505}, {110, 520}}, 5);
    };
    Part sun{"sun", 880, 95};
    sun.regions = {{9, "", [](cairo_t* cr) { circle(cr, 880, 95, 55); }}};
    sun.details = [](cairo_t* cr) {
        // Centre and radius repeat those of the sun's circle, so the rays keep their distance only
        // if both are changed together.
        sun_rays(cr, 880, 95, 55, 10);
        eye(cr, 862, 85, 7);
        eye(cr, 898, 85, 7);
        smile(cr, 880, 107, 36, 11, 5);
    };
    Part cloud_a{"cloud_a", 235, 105};
    cloud_a.regions = {{10, "", [](cairo_t* cr) { cloud(cr, 235, 105, 190); }}};
    Part cloud_b{"cloud_b", 690, 70};
    cloud_b.regions = {{11, "", [](cairo_t* cr) { cloud(cr, 690, 70, 150); }}};
    Part ship{"balloon", env_cx, 330};
    // Neighbouring gores share a fraction and so compute the same edge, which leaves no gap
    // between them. The outermost fractions, -1 and 1, end at x 444 and 516 on the neck.
    ship.regions = {
        {12, "", gore(-1, -0.5)},
        {13, "", gore(-0.5, 0)},
        {14, "", gore(0, 0.5)},
        {15, "", gore(0.5, 1)},
        {16, "", [](cairo_t* cr) { rrect(cr, env_cx - 34, 360, 68, 50, 10); }},
    };
    ship.details = [](cairo_t* cr) {
        // The ropes hang from the two neck corners and end at x 450 and 510, inside the basket's
        // top edge, which spans 446 to 514 at y 360.
        line(cr, {{env_cx - env_neck_w, env_neck}, {env_cx - 30, 360}}, 4);
        line(cr, {{env_cx + env_neck_w, env_neck}, {env_cx + 30, 360}}, 4);
        line(cr, {{env_cx - 34, 378}, {env_cx + 34, 378}}, 4);
    };
    p.parts = {scene, sun, cloud_a, cloud_b, ship};
    p.start_frames = 120;
    p.start["balloon"].translate = bob(120, 0, 60);
    p.start["sun"].rotate = sway(120, 12, 2);
    p.start["sun"].scale = pulse(120, 1.12, 2);
    p.idle["balloon"].translate = bob(120, 8, 18);
    p.idle["balloon"].rotate = sway(120, 3);
    // The clouds get opposite signs, so they drift against each other.
    p.idle["cloud_a"].translate = bob(120, 30, 0);
    p.idle["cloud_b"].translate = bob(120, -26, 0);
    p.idle["sun"].rotate = sway(120, 6);
    return p;
}

// ---- space ----------------------------------------------------------------------------------

Picture space() {
    // The regions run from 0 to 16 over six parts.
    Picture p;
    p.name = "space";
    Part scene{"scene"};
    // Space, and a little grey planet with craters.
    scene.regions = {
        {0, "", [](cairo_t* cr) { rect(cr, -10, -10, pic_w + 20, pic_h + 20); }},
        {1, "", [](cairo_t* cr) { circle(cr, 140, 120, 62); }},
    };
    scene.details = [](cairo_t* cr) {
        // These calls only add circles to the path, and the one stroke below draws all three
        // craters. The stroke also clears the path, so the twinkles start from an empty one.
        circle(cr, 120, 105, 14);
        circle(cr, 160, 140, 10);
        circle(cr, 150, 92, 7);
        cairo_set_line_width(cr, 4);
        set_color(cr, palette::ink);
        cairo_stroke(cr);
        // Little twinkles: white crosses of light on whatever colour space gets.
        const double twinkles[] = {300, 60,  470, 160, 620, 40,  960, 300, 60,  300,
                                   330, 520, 930, 520, 560, 555, 250, 220, 780, 150};
        // The array holds x and y in turn, ten pairs. Testing i + 1 keeps the read of y inside the
        // array.
        for (std::size_t i = 0; i + 1 < std::size(twinkles); i += 2) {
            const double x = twinkles[i], y = twinkles[i + 1];
            star_path(cr, x, y, 9, 3, 4);
            set_color(cr, palette::white);
            // The fill keeps the path so that the stroke can outline the same star; a plain fill
            // would clear it. The ink goes on last and stays whole on top of the white.
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 2);
            set_color(cr, palette::ink);
            cairo_stroke(cr);
        }
    };
    Part planet{"planet", 210, 400};
    planet.regions = {
        {2, "", [](cairo_t* cr) { circle(cr, 210, 400, 108); }},
        {3, "",
         [](cairo_t* cr) {
             // The ring is a unit circle stretched to 185 by 46 and turned by -0.25 radians, about
             // 14 degrees counterclockwise on screen. Cairo stores path points already
             // transformed, so restoring the matrix leaves the shape as it is and keeps the
             // squashed scale from distorting a later outline.
             cairo_save(cr);
             cairo_translate(cr, 210, 405);
             cairo_rotate(cr, -0.25);
             cairo_new_sub_path(cr);
             cairo_scale(cr, 185, 46);
             cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
             cairo_restore(cr);
             cairo_save(cr);
             cairo_translate(cr, 210, 405);
             cairo_rotate(cr, -0.25);
             // Without a new sub-path the arc would be joined to the end of the outer ellipse by a
             // straight line.
             cairo_new_sub_path(cr);
             cairo_scale(cr, 140, 22);
             // The inner ellipse runs against the outer one, so under cairo's default winding rule
             // the middle counts as outside and stays a hole.
             cairo_arc_negative(cr, 0, 0, 1, 2 * M_PI, 0);
             cairo_restore(cr);
         }},
    };
    Part moon{"moon", 850, 440};
    moon.regions = {{4, "", [](cairo_t* cr) { circle(cr, 850, 440, 64); }}};
    moon.details = [](cairo_t* cr) {
        eye(cr, 830, 430, 8);
        eye(cr, 870, 430, 8);
        smile(cr, 850, 452, 40, 12, 5);
    };
    Part rocket{"rocket", 560, 290, -32};
    // The rocket is written upright and symmetric about x 560: in the two fins each pair of
    // matching x values adds up to 1120, such as 507 and 613. Edit the fins in pairs. Their inner
    // edges reach 2 into the body, which spans 505 to 615.
    rocket.regions = {
        {5, "", [](cairo_t* cr) { rrect(cr, 505, 205, 110, 195, 34); }},
        {6, "",
         [](cairo_t* cr) {
             blob(cr, {{505, 215}, {520, 150}, {560, 95}, {600, 150}, {615, 215}});
         }},
        {7, "", [](cairo_t* cr) { circle(cr, 560, 265, 30); }},
        {8, "", [](cairo_t* cr) { rrect(cr, 505, 340, 110, 28, 4); }},
        {9, "",
         [](cairo_t* cr) {
             polygon(cr, {{507, 315}, {458, 380}, {462, 428}, {507, 395}});
         }},
        {10, "",
         [](cairo_t* cr) {
             polygon(cr, {{613, 315}, {662, 380}, {658, 428}, {613, 395}});
         }},
        {11, "",
         [](cairo_t* cr) {
             blob(cr, {{522, 404}, {560, 408}, {598, 404}, {585, 450}, {560, 500}, {535, 450}});
         }},
    };
    rocket.details = [](cairo_t* cr) {
        // The porthole's inner rim: the circle is only a path until the stroke below draws it.
        circle(cr, 560, 265, 18);
        cairo_set_line_width(cr, 4);
        set_color(cr, palette::ink);
        cairo_stroke(cr);
    };
    Part stars{"stars", 500, 288.5};
    // The three stars lie far apart but belong to one part, so a motion set for "stars" applies to
    // all of them.
    stars.regions = {
        {12, "", [](cairo_t* cr) { star(cr, 390, 95, 46, 20); }},
        {13, "", [](cairo_t* cr) { star(cr, 930, 115, 40, 17, -80); }},
        {14, "", [](cairo_t* cr) { star(cr, 650, 505, 38, 16, -100); }},
    };
    Part ufo{"ufo", 790, 290};
    ufo.regions = {
        {15, "",
         [](cairo_t* cr) {
             blob(cr, {{742, 300}, {752, 257}, {790, 240}, {828, 257}, {838, 300}});
         }},
        {16, "", [](cairo_t* cr) { ellipse(cr, 790, 313, 100, 28); }},
    };
    ufo.details = [](cairo_t* cr) {
        // Four lights 40 apart, evenly placed about the saucer's centre x 790.
        for (double x : {730.0, 770.0, 810.0, 850.0}) dot(cr, x, 317, 6);
        eye(cr, 778, 275, 7);
        eye(cr, 802, 275, 7);
    };
    p.parts = {scene, planet, moon, stars, rocket, ufo};
    p.start_frames = 120;
    p.start["rocket"].translate = bob(120, 50, 40);
    p.start["rocket"].scale = pulse(120, 1.08);
    p.start["stars"].scale = pulse(120, 1.03, 2);
    p.idle["rocket"].translate = bob(120, 6, 14);
    p.idle["ufo"].translate = bob(120, -30, 12);
    p.idle["ufo"].rotate = sway(120, 5);
    p.idle["moon"].rotate = sway(120, 6);
    p.idle["planet"].rotate = sway(120, 3);
    return p;
}

}  // namespace lt::assets::coloring
