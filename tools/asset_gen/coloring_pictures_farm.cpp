// Colouring pictures on the farm: an ox by its barn, a lamb with flowers and a butterfly, and a
// pig and a dog playing ball.

#include <cmath>

#include "tools/asset_gen/coloring_kit.h"

namespace lt::assets::coloring {

namespace {

// Sky, meadow, sun and a cloud: the regions 0 to 3 of every farm picture.
Part farm_scene(double meadow_y, double sun_x, double cloud_x) {
    // Numbers 0 to 3 are taken here, so a picture adds its own regions from 4 on. The bone stays
    // at the default pivot, the canvas centre.
    Part scene{"scene"};
    // The painters run after this function has returned, so they capture the positions by value.
    // The sky reaches 10 units past each edge, which puts its 7-wide outline wholly off the
    // canvas; picture_spec then makes no outline slot for it.
    scene.regions = {
        {0, "", [](cairo_t* cr) { rect(cr, -10, -10, pic_w + 20, pic_h + 20); }},
        {1, "", [sun_x](cairo_t* cr) { circle(cr, sun_x, 90, 54); }},
        {2, "", [cloud_x](cairo_t* cr) { cloud(cr, cloud_x, 95, 190); }},
        {3, "",
         [meadow_y](cairo_t* cr) {
             // The ends at -20 and 1020 and the bottom at 620 lie outside the canvas, so only the
             // ridge line itself shows. For meadow_y = 390 it passes through heights 390, 365,
             // 400, 370 and 390, smaller being higher on screen.
             ridge(cr,
                   {{-20, meadow_y},
                    {250, meadow_y - 25},
                    {520, meadow_y + 10},
                    {780, meadow_y - 20},
                    {1020, meadow_y}},
                   620);
         }},
    };
    scene.details = [sun_x, meadow_y](cairo_t* cr) {
        // Ten rays, 36 degrees apart, run from radius 68 to 90 and so leave a gap around the sun's
        // disc of radius 54.
        for (int i = 0; i < 10; ++i) {
            const double a = i * M_PI / 5;
            line(cr, {{sun_x + std::cos(a) * 68, 90 + std::sin(a) * 68},
                      {sun_x + std::cos(a) * 90, 90 + std::sin(a) * 90}});
        }
        for (double x : {80.0, 450.0, 900.0})
            curve(cr, {{x, meadow_y + 120}, {x + 15, meadow_y + 100}, {x + 30, meadow_y + 120}}, 4);
    };
    return scene;
}

// A round-topped leg from (x, top) down to the ground.
PathFn leg(double x, double top, double bottom, double w) {
    // x is the middle of the leg: leg(285, 380, 515, 46) covers 262 to 308 across and is 135 tall,
    // with corners of radius 18.4.
    return [=](cairo_t* cr) { rrect(cr, x - w / 2, top, w, bottom - top, w * 0.4); };
}

// A flower head of `petals` round petals around (cx, cy).
PathFn flower(double cx, double cy, double r, int petals) {
    return [=](cairo_t* cr) {
        Points xy;
        for (int i = 0; i < petals * 2; ++i) {
            // Even points are petal tips and odd ones the notches between them. Six petals with r
            // = 54 give 12 points 30 degrees apart, at radii of about 58 and 33, which blob rounds
            // into a flower.
            const double a = i * M_PI / petals, rr = i % 2 ? r * 0.62 : r * 1.08;
            xy.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
        }
        blob(cr, xy);
    };
}

}  // namespace

Picture ox() {
    Picture p;
    p.name = "ox";
    Part scene = farm_scene(390, 880, 210);
    // Pushed after the meadow, these are drawn over it. The roof's lower edge at 236 overlaps the
    // wall's top at 230, and the door must follow the wall to lie on it.
    scene.regions.push_back({4, "", [](cairo_t* cr) { rect(cr, 690, 230, 210, 170); }});
    scene.regions.push_back({5, "", [](cairo_t* cr) {
                                 polygon(cr, {{675, 236}, {795, 150}, {915, 236}});
                             }});
    scene.regions.push_back({6, "", [](cairo_t* cr) { rrect(cr, 760, 300, 70, 100, 8); }});
    // Keeps a copy of the rays and grass tufts before scene.details is replaced; the new painter
    // calls it first and would otherwise lose them.
    const PathFn barn_details = scene.details;
    scene.details = [barn_details](cairo_t* cr) {
        barn_details(cr);
        // The two strokes join the corners of the door, region 6, and have to move with it.
        line(cr, {{760, 300}, {830, 400}}, 4);
        line(cr, {{830, 300}, {760, 400}}, 4);
    };
    Part body{"body", 400, 360};
    // The legs come first so that the body, region 11, covers their tops. The patch, region 12,
    // has to follow the body to be seen.
    body.regions = {
        {7, "", leg(285, 380, 515, 46)},
        {8, "", leg(350, 385, 520, 46)},
        {9, "", leg(470, 385, 520, 46)},
        {10, "", leg(535, 380, 515, 46)},
        {11, "",
         [](cairo_t* cr) {
             blob(cr, {{245, 320},
                       {300, 262},
                       {420, 250},
                       {545, 262},
                       {590, 320},
                       {560, 405},
                       {420, 420},
                       {280, 405}});
         }},
        {12, "",
         [](cairo_t* cr) {
             blob(cr, {{340, 290}, {395, 275}, {430, 305}, {410, 350}, {355, 345}});
         }},
    };
    body.details = [](cairo_t* cr) {
        // The x values repeat the leg centres above. Each stroke spans 42 units and stays 2 inside
        // either edge of a 46-wide leg.
        for (double x : {285.0, 350.0, 470.0, 535.0}) line(cr, {{x - 21, 500}, {x + 21, 500}}, 5);
    };
    // The pivot is the point where the tail's curve starts, so swaying swings the tuft while the
    // root stays in place.
    Part tail{"tail", 250, 300};
    tail.regions = {{13, "", [](cairo_t* cr) {
                         blob(cr, {{205, 402}, {184, 372}, {203, 344}, {228, 368}, {224, 400}});
                     }}};
    tail.details = [](cairo_t* cr) { curve(cr, {{250, 300}, {222, 320}, {208, 352}}, 6); };
    // Turns about a point on the left side of the head, next to the body.
    Part head{"head", 590, 300};
    // Horns and ears are drawn before the head so that it hides their inner ends, and the muzzle
    // comes last. The pairs mirror each other about x = 640: a point at x on one side is at 1280 -
    // x on the other.
    head.regions = {
        {14, "",
         [](cairo_t* cr) {
             polygon(cr, {{590, 230}, {560, 185}, {585, 150}, {605, 196}, {620, 220}});
         }},
        {15, "",
         [](cairo_t* cr) {
             polygon(cr, {{690, 230}, {720, 185}, {695, 150}, {675, 196}, {660, 220}});
         }},
        {16, "", [](cairo_t* cr) { ellipse(cr, 566, 252, 40, 24); }},
        {17, "", [](cairo_t* cr) { ellipse(cr, 714, 252, 40, 24); }},
        {18, "",
         [](cairo_t* cr) {
             blob(cr, {{585, 250},
                       {605, 205},
                       {640, 195},
                       {675, 205},
                       {695, 250},
                       {685, 320},
                       {595, 320}});
         }},
        {19, "", [](cairo_t* cr) { ellipse(cr, 640, 322, 58, 36); }},
    };
    head.details = [](cairo_t* cr) {
        eye(cr, 618, 250, 9);
        eye(cr, 662, 250, 9);
        dot(cr, 622, 322, 7);
        dot(cr, 658, 322, 7);
        smile(cr, 640, 338, 32, 10, 4);
    };
    // This list sets the order of the parts, not the order in which they were built: the tail goes
    // before the body, which then covers its root.
    p.parts = {scene, tail, body, head};
    p.start_frames = 120;
    // The frames given to each motion match the length of its animation. They all begin and end at
    // rest, so "start" runs into "idle" without a jump.
    p.start["head"].rotate = sway(120, 10, 2);
    p.start["tail"].rotate = sway(120, 25, 3);
    p.start["body"].translate = bob(120, 0, 12, 2);
    p.idle["head"].rotate = sway(120, 4);
    p.idle["tail"].rotate = sway(120, 15, 2);
    return p;
}

Picture lamb() {
    Picture p;
    p.name = "lamb";
    Part scene = farm_scene(400, 150, 760);
    Part lamb{"lamb", 450, 330};
    lamb.regions = {
        {4, "", leg(355, 380, 500, 34)},
        {5, "", leg(410, 390, 505, 34)},
        {6, "", leg(500, 390, 505, 34)},
        {7, "", leg(555, 380, 500, 34)},
        {8, "",
         [](cairo_t* cr) {
             Points xy;
             // Points alternate between the ellipse and 1.12 times its size, which gives eleven
             // bumps of wool. The half width goes from 150 to 168 and the half height from 82 to
             // about 92.
             for (int i = 0; i < 22; ++i) {
                 const double a = i * M_PI / 11, r = i % 2 ? 1.0 : 1.12;
                 xy.push_back({455 + std::cos(a) * 150 * r, 335 + std::sin(a) * 82 * r});
             }
             blob(cr, xy);
         }},
    };
    Part head{"head", 600, 300};
    // Ears go behind the face; the wool cap and the bell go over it. The face ends at y = 360 and
    // the bell starts at 349, so they overlap.
    head.regions = {
        {9, "", [](cairo_t* cr) { ellipse(cr, 572, 266, 44, 22); }},
        {10, "", [](cairo_t* cr) { ellipse(cr, 708, 266, 44, 22); }},
        {11, "", [](cairo_t* cr) { ellipse(cr, 640, 292, 58, 68); }},
        {12, "",
         [](cairo_t* cr) {
             blob(cr, {{592, 240}, {610, 212}, {640, 205}, {670, 212}, {688, 240}, {640, 250}});
         }},
        {13, "", [](cairo_t* cr) { circle(cr, 640, 374, 25); }},
    };
    head.details = [](cairo_t* cr) {
        eye(cr, 620, 285, 9);
        eye(cr, 660, 285, 9);
        dot(cr, 640, 318, 6);
        smile(cr, 640, 323, 29, 9, 4);
        curve(cr, {{600, 350}, {640, 360}, {680, 350}}, 5);  // the bell's ribbon
    };
    // Both flowers share one bone that stands between them, so a turn lifts one while it lowers
    // the other. At 340 units from the pivot, the idle sway of 1.5 degrees moves the left flower
    // by about 9 units.
    Part flowers{"flowers", 500, 500};
    flowers.regions = {
        {14, "", flower(160, 470, 54, 6)},
        {15, "", [](cairo_t* cr) { circle(cr, 160, 470, 24); }},
        {16, "", flower(820, 480, 50, 5)},
        {17, "", [](cairo_t* cr) { circle(cr, 820, 480, 23); }},
    };
    flowers.details = [](cairo_t* cr) {
        line(cr, {{160, 520}, {160, 560}}, 6);
        line(cr, {{820, 525}, {820, 560}}, 6);
    };
    // The pivot lies on the seam between the wings, which mirror each other about x = 830. Scaling
    // therefore closes and opens them in place, without shifting the butterfly.
    Part butterfly{"butterfly", 830, 250};
    butterfly.regions = {
        {18, "",
         [](cairo_t* cr) {
             blob(cr, {{828, 250}, {790, 205}, {772, 248}, {790, 290}});
         }},
        {19, "",
         [](cairo_t* cr) {
             blob(cr, {{832, 250}, {870, 205}, {888, 248}, {870, 290}});
         }},
    };
    butterfly.details = [](cairo_t* cr) {
        // The body is a thick stroke in the details, so it is painted over the seam where the
        // wings meet.
        line(cr, {{830, 225}, {830, 280}}, 8);
        curve(cr, {{830, 225}, {820, 205}, {812, 198}}, 3);
        curve(cr, {{830, 225}, {840, 205}, {848, 198}}, 3);
    };
    p.parts = {scene, flowers, lamb, head, butterfly};
    p.start_frames = 120;
    // The head's bone hangs from the root, not from the lamb's bone, so it needs the same keys to
    // stay on the body. Changing one without the other would pull them apart.
    p.start["lamb"].translate = bob(120, 0, 30, 3);
    p.start["head"].translate = bob(120, 0, 30, 3);
    // At frame 60 it is 90 units left and 40 up, and it is back by frame 120. The pulses are
    // separate scale keys and combine with this path.
    p.start["butterfly"].translate = bob(120, -90, 40);
    p.start["butterfly"].scale = pulse(120, 0.7, 6);
    p.idle["head"].rotate = sway(120, 5);
    p.idle["butterfly"].scale = pulse(120, 0.75, 4);
    p.idle["butterfly"].translate = bob(120, -20, 20);
    p.idle["flowers"].rotate = sway(120, 1.5);
    return p;
}

Picture piggy_dog() {
    Picture p;
    p.name = "piggy_dog";
    Part scene = farm_scene(395, 880, 520);
    scene.regions.push_back({4, "", [](cairo_t* cr) { ellipse(cr, 230, 505, 130, 34); }});
    scene.regions.push_back({5, "", [](cairo_t* cr) { rect(cr, 60, 270, 190, 150); }});
    scene.regions.push_back({6, "", [](cairo_t* cr) {
                                 polygon(cr, {{40, 280}, {155, 190}, {270, 280}});
                             }});
    scene.regions.push_back({7, "", [](cairo_t* cr) {
                                 cairo_new_sub_path(cr);
                                 cairo_move_to(cr, 115, 420);
                                 cairo_line_to(cr, 115, 360);
                                 // With y down, the arc from pi to 2 pi passes over the top: from
                                 // (115, 360) through (155, 320) to (195, 360). It begins where
                                 // the left side ends, so no extra edge appears.
                                 cairo_arc(cr, 155, 360, 40, M_PI, 2 * M_PI);
                                 cairo_line_to(cr, 195, 420);
                                 cairo_close_path(cr);
                             }});
    Part pig{"pig", 420, 380};
    // The four legs share number 8 and the ears number 10; the piece letters keep their slot names
    // apart, as in "slot8_a", and without them picture_spec would throw.
    pig.regions = {
        {8, "a", leg(345, 400, 480, 34)},
        {8, "b", leg(395, 405, 485, 34)},
        {8, "c", leg(455, 405, 485, 34)},
        {8, "d", leg(505, 400, 480, 34)},
        {9, "", [](cairo_t* cr) { ellipse(cr, 425, 380, 118, 68); }},
        {10, "l",
         [](cairo_t* cr) {
             polygon(cr, {{284, 294}, {266, 226}, {324, 272}});
         }},
        {10, "r",
         [](cairo_t* cr) {
             polygon(cr, {{342, 276}, {380, 224}, {390, 300}});
         }},
        {11, "", [](cairo_t* cr) { circle(cr, 330, 330, 62); }},
        {12, "", [](cairo_t* cr) { ellipse(cr, 310, 352, 34, 24); }},
    };
    pig.details = [](cairo_t* cr) {
        eye(cr, 312, 312, 8);
        eye(cr, 352, 312, 8);
        dot(cr, 301, 352, 6);
        dot(cr, 320, 352, 6);
        // The curly tail starts at x = 543, the right end of the body's ellipse (425 + 118). As
        // part of the pig's details it moves with the pig's bone and needs no keys.
        curve(cr, {{543, 372}, {566, 356}, {560, 340}, {548, 350}, {566, 330}}, 5);
    };
    Part dog{"dog", 730, 360};
    // Unlike the pig's, the dog's ears follow the head circle and so hang over it. The body's
    // corner radius of 45 is half its height of 90, which makes both ends half circles.
    dog.regions = {
        {13, "a", leg(650, 390, 480, 32)},
        {13, "b", leg(695, 395, 485, 32)},
        {13, "c", leg(775, 395, 485, 32)},
        {13, "d", leg(820, 390, 480, 32)},
        {14, "", [](cairo_t* cr) { rrect(cr, 630, 330, 215, 90, 45); }},
        {15, "", [](cairo_t* cr) { ellipse(cr, 780, 365, 36, 26); }},
        {16, "", [](cairo_t* cr) { circle(cr, 650, 300, 60); }},
        {17, "l",
         [](cairo_t* cr) {
             blob(cr, {{608, 262}, {585, 300}, {592, 345}, {615, 322}});
         }},
        {17, "r",
         [](cairo_t* cr) {
             blob(cr, {{692, 262}, {715, 300}, {708, 345}, {685, 322}});
         }},
        {18, "", [](cairo_t* cr) { ellipse(cr, 650, 326, 36, 24); }},
    };
    dog.details = [](cairo_t* cr) {
        eye(cr, 632, 292, 8);
        eye(cr, 668, 292, 8);
        dot(cr, 650, 318, 9);
        smile(cr, 650, 328, 25, 8, 4);
    };
    // The pivot is at the right end of the dog's body (630 + 215 = 845), so wagging turns the tail
    // about its root.
    Part tail{"tail", 845, 350};
    tail.regions = {{19, "", [](cairo_t* cr) {
                         blob(cr, {{836, 352}, {866, 298}, {900, 258}, {894, 302}, {864, 360}});
                     }}};
    Part ball{"ball", 560, 500};
    // The upper half is drawn over the full disc, so region 20 shows only below the middle. The
    // straight edge that closes region 21 gives the line across the ball.
    ball.regions = {
        {20, "", [](cairo_t* cr) { circle(cr, 560, 498, 46); }},
        {21, "",
         [](cairo_t* cr) {  // the ball's top half
             cairo_new_sub_path(cr);
             cairo_arc(cr, 560, 498, 46, M_PI, 2 * M_PI);
             cairo_close_path(cr);
         }},
    };
    // The tail goes before the dog so that the body covers its root, and the ball goes last so
    // that it passes in front of both animals.
    p.parts = {scene, tail, pig, dog, ball};
    p.start_frames = 120;
    // The ball is 100 units up at frames 30 and 90. Its pivot is 2 units from its centre, so it
    // turns almost in place while it bounces.
    p.start["ball"].translate = bob(120, 0, 100, 2);
    p.start["ball"].rotate = sway(120, 90, 2);
    p.start["tail"].rotate = sway(120, 25, 4);
    p.start["pig"].translate = bob(120, 0, 20, 2);
    p.start["dog"].translate = bob(120, 0, 20, 3);
    p.idle["tail"].rotate = sway(120, 20, 3);
    p.idle["pig"].rotate = sway(120, 2);
    p.idle["dog"].rotate = sway(120, 2);
    return p;
}

}  // namespace lt::assets::coloring
