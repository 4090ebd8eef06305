// Colouring pictures by the sea: a day at the beach, and a seal with a ball on the ice.

#include <cmath>

#include "tools/asset_gen/coloring_kit.h"

namespace lt::assets::coloring {

namespace {

// A wavy water line across the picture at height y.
Points waves(double y, double amplitude, double step) {
    // Even points go up by the amplitude and odd ones down, since y grows downward: waves(280, 7,
    // 60) gives (-20, 273), (40, 287), (100, 273) and so on. The first point lies 20 outside the
    // left edge. The step must be above zero, or the loop does not end.
    Points xy;
    int i = 0;
    for (double x = -20; x <= pic_w + 20; x += step, ++i)
        xy.push_back({x, y + (i % 2 ? amplitude : -amplitude)});
    return xy;
}

}  // namespace

// Six parts make up the beach, and their regions share one numbering, 0 to 18, with no number used
// twice. Shapes are written in picture coordinates inside the lambdas, so moving a thing means
// changing its regions, its details and the point given to its Part together.
Picture beach() {
    Picture p;
    p.name = "beach";
    p.shift_x = 4;
    p.shift_y = 14;
    Part scene{"scene"};
    // The backdrop starts at -10 and is 20 wider and higher than the picture, so its edges lie 10
    // outside on all four sides.
    scene.regions = {
        {0, "", [](cairo_t* cr) { rect(cr, -10, -10, pic_w + 20, pic_h + 20); }},
        {1, "", [](cairo_t* cr) { ridge(cr, waves(280, 7, 60), 470); }},
        {2, "",
         [](cairo_t* cr) {
             ridge(cr, {{-20, 420}, {200, 398}, {420, 428}, {640, 402}, {860, 424}, {1020, 408}},
                   620);
         }},
        {3, "", [](cairo_t* cr) { star(cr, 170, 505, 48, 21, -80); }},
        {4, "",
         [](cairo_t* cr) {
             polygon(cr, {{790, 440}, {880, 440}, {866, 530}, {804, 530}});
         }},
        {5, "", [](cairo_t* cr) { rrect(cr, 896, 500, 56, 30, 8); }},
    };
    scene.details = [](cairo_t* cr) {
        curve(cr, {{798, 444}, {835, 392}, {872, 444}}, 5);  // the bucket's handle
        // Four ripples, 50 wide and 10 high, at y 330 to 340: below the wave line around 280 and
        // above the sand, whose highest point is 398.
        for (double x : {90.0, 330.0, 560.0, 780.0})
            curve(cr, {{x, 340}, {x + 25, 330}, {x + 50, 340}}, 4);
        // The starfish's eyes sit 10 to either side of its centre x 170 and 5 above its centre y
        // 505.
        eye(cr, 160, 500, 5);
        eye(cr, 180, 500, 5);
    };
    Part sun{"sun", 150, 100};
    sun.regions = {{6, "", [](cairo_t* cr) { circle(cr, 150, 100, 58); }}};
    sun.details = [](cairo_t* cr) {
        // Twelve rays 30 degrees apart, from radius 72 to 96, so they start 14 outside the disc of
        // radius 58. For i = 3 the cosine is 0 and the sine 1, which gives (150, 172) to (150,
        // 196), straight down.
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            line(cr, {{150 + std::cos(a) * 72, 100 + std::sin(a) * 72},
                      {150 + std::cos(a) * 96, 100 + std::sin(a) * 96}});
        }
        eye(cr, 132, 90, 7);
        eye(cr, 168, 90, 7);
        smile(cr, 150, 112, 40, 12, 5);
    };
    Part boat{"boat", 700, 270};
    boat.regions = {
        {7, "",
         [](cairo_t* cr) {
             polygon(cr, {{610, 262}, {790, 262}, {760, 305}, {640, 305}});
         }},
        {8, "",
         [](cairo_t* cr) {
             polygon(cr, {{705, 250}, {705, 120}, {780, 250}});
         }},
        {9, "",
         [](cairo_t* cr) {
             polygon(cr, {{693, 250}, {693, 140}, {630, 250}});
         }},
    };
    // The mast at x 699 fills the gap between the sails, whose upright edges are at 693 and 705.
    // It starts above both sail tops and ends on the hull's top edge at y 262.
    boat.details = [](cairo_t* cr) { line(cr, {{699, 110}, {699, 262}}, 6); };
    Part umbrella{"umbrella", 330, 300};
    // The canopy's slices share the point (330, 300) and the radius 165 and run from 180 to 360 in
    // steps of 60, so they leave no gap. The pole is 20 wide from x 320, which centres it under
    // them.
    umbrella.regions = {
        {10, "", [](cairo_t* cr) { rrect(cr, 320, 296, 20, 210, 6); }},
        {11, "", [](cairo_t* cr) { pie(cr, 330, 300, 165, 180, 240); }},
        {12, "", [](cairo_t* cr) { pie(cr, 330, 300, 165, 240, 300); }},
        {13, "", [](cairo_t* cr) { pie(cr, 330, 300, 165, 300, 360); }},
    };
    umbrella.details = [](cairo_t* cr) { dot(cr, 330, 134, 9); };
    Part ball{"ball", 560, 470};
    // Three slices of 120 degrees make the full turn from -90 to 270. Centre and radius must stay
    // equal in all three, and the dot in the details covers the point where they meet.
    ball.regions = {
        {14, "", [](cairo_t* cr) { pie(cr, 560, 470, 52, -90, 30); }},
        {15, "", [](cairo_t* cr) { pie(cr, 560, 470, 52, 30, 150); }},
        {16, "", [](cairo_t* cr) { pie(cr, 560, 470, 52, 150, 270); }},
    };
    ball.details = [](cairo_t* cr) { dot(cr, 560, 470, 10); };
    Part towel{"towel", 400, 530};
    // The halves share the edge from (400, 505) to (395, 560). It is written out in both polygons,
    // so change it in both or a gap or overlap appears.
    towel.regions = {
        {17, "",
         [](cairo_t* cr) {
             polygon(cr, {{300, 505}, {400, 505}, {395, 560}, {290, 560}});
         }},
        {18, "",
         [](cairo_t* cr) {
             polygon(cr, {{400, 505}, {500, 505}, {500, 560}, {395, 560}});
         }},
    };
    // The list order is independent of the region numbers: the towel, 17 and 18, comes before the
    // ball, 14 to 16.
    p.parts = {scene, sun, boat, umbrella, towel, ball};
    p.start_frames = 120;
    // The keys are the names given to the parts above, spelled the same way. The 120 in these
    // calls repeats start_frames.
    p.start["ball"].translate = bob(120, 0, 110, 2);
    p.start["ball"].rotate = sway(120, 40, 2);
    p.start["sun"].scale = pulse(120, 1.12, 2);
    p.idle["boat"].translate = bob(120, 14, 6);
    p.idle["boat"].rotate = sway(120, 4);
    p.idle["umbrella"].rotate = sway(120, 2);
    p.idle["sun"].rotate = sway(120, 8);
    p.idle["ball"].translate = bob(120, 0, 24);
    return p;
}

// Four parts with the regions 0 to 14, each number used once. As on the beach, coordinates are
// those of the whole picture.
Picture seal() {
    Picture p;
    p.name = "seal";
    Part scene{"scene"};
    scene.regions = {
        {0, "", [](cairo_t* cr) { rect(cr, -10, -10, pic_w + 20, pic_h + 20); }},
        {1, "", [](cairo_t* cr) { circle(cr, 135, 100, 56); }},
        {2, "",
         [](cairo_t* cr) {
             polygon(cr, {{660, 390}, {730, 230}, {775, 260}, {820, 170}, {900, 300}, {960, 390}});
         }},
        {3, "", [](cairo_t* cr) { ridge(cr, waves(375, 8, 70), 620); }},
        {4, "",
         [](cairo_t* cr) {
             blob(cr, {{210, 470},
                       {300, 430},
                       {480, 420},
                       {660, 432},
                       {740, 470},
                       {640, 515},
                       {470, 525},
                       {290, 512}});
         }},
        {5, "",
         [](cairo_t* cr) {
             blob(cr,
                  {{230, 110}, {270, 70}, {330, 80}, {360, 60}, {410, 85}, {420, 120}, {330, 130}});
         }},
    };
    scene.details = [](cairo_t* cr) {
        // The crease in the iceberg begins and ends on two corners of its outline, (775, 260) and
        // (820, 170), so it has to follow when that polygon changes.
        line(cr, {{775, 260}, {790, 300}, {820, 170}}, 4);
        for (double x : {70.0, 300.0, 860.0})
            curve(cr, {{x, 420}, {x + 30, 410}, {x + 60, 420}}, 4);
    };
    Part seal{"seal", 470, 330};
    seal.regions = {
        {6, "",
         [](cairo_t* cr) {
             blob(cr, {{330, 455},
                       {360, 380},
                       {420, 300},
                       {450, 225},
                       {500, 185},
                       {555, 200},
                       {570, 250},
                       {550, 320},
                       {560, 400},
                       {540, 455},
                       {440, 470}});
         }},
        {7, "",
         [](cairo_t* cr) {
             blob(cr, {{455, 440}, {470, 370}, {500, 300}, {530, 320}, {528, 400}, {510, 448}});
         }},
        {8, "",
         [](cairo_t* cr) {
             blob(cr, {{430, 380}, {395, 420}, {365, 450}, {400, 452}, {445, 420}});
         }},
        {9, "",
         [](cairo_t* cr) {
             blob(cr, {{340, 440}, {280, 410}, {250, 450}, {290, 470}, {335, 462}});
         }},
    };
    seal.details = [](cairo_t* cr) {
        eye(cr, 508, 222, 9);
        eye(cr, 544, 226, 8);
        dot(cr, 560, 246, 8);
        curve(cr, {{540, 258}, {552, 266}, {566, 260}}, 4);
        // Three whiskers a side, fanning out: their roots are 6 apart and their tips 12. On the
        // right, i = -1 runs from (568, 244) to (600, 232) and i = 1 runs level at y 256.
        for (int i = -1; i <= 1; ++i) {
            line(cr, {{568, 250 + i * 6.0}, {600, 244 + i * 12.0}}, 3);
            line(cr, {{548, 252 + i * 6.0}, {516, 246 + i * 12.0}}, 3);
        }
    };
    Part ball{"ball", 520, 120};
    // The same three slices as the beach ball, here around (520, 120) with radius 56. The lowest
    // point is y 176, just above the top of the seal's outline at 185.
    ball.regions = {
        {10, "", [](cairo_t* cr) { pie(cr, 520, 120, 56, -90, 30); }},
        {11, "", [](cairo_t* cr) { pie(cr, 520, 120, 56, 30, 150); }},
        {12, "", [](cairo_t* cr) { pie(cr, 520, 120, 56, 150, 270); }},
    };
    ball.details = [](cairo_t* cr) { dot(cr, 520, 120, 11); };
    Part fish{"fish", 820, 480};
    fish.regions = {
        {13, "", [](cairo_t* cr) { ellipse(cr, 810, 480, 58, 32); }},
        {14, "",
         [](cairo_t* cr) {
             polygon(cr, {{860, 480}, {905, 448}, {905, 512}});
         }},
    };
    fish.details = [](cairo_t* cr) {
        eye(cr, 782, 472, 6);
        curve(cr, {{820, 460}, {830, 480}, {820, 500}}, 4);
    };
    p.parts = {scene, seal, ball, fish};
    p.start_frames = 120;
    p.start["ball"].translate = bob(120, 0, 120, 2);
    p.start["ball"].rotate = sway(120, 60, 2);
    p.start["seal"].rotate = sway(120, 4, 2);
    p.start["fish"].translate = bob(120, -40, 90);
    p.idle["ball"].translate = bob(120, 0, 20);
    p.idle["ball"].rotate = sway(120, 20);
    p.idle["seal"].rotate = sway(120, 2);
    p.idle["fish"].translate = bob(120, -20, 8);
    p.idle["fish"].rotate = sway(120, 8);
    return p;
}

}  // namespace lt::assets::coloring
