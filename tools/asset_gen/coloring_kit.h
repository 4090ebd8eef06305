#pragma once
// The colouring pictures: each is drawn as parts (a bone each, so a part can move in the
// animations) of regions, closed shapes the child fills with colour, each with its outline, and
// the part's small details over them. The kit turns a picture into a skeleton whose region slots
// are named "slot<N>" (or "slot<N>_<piece>" for another piece of region N), each followed by its
// outline's slot "line<N>[_<piece>]", then "<part>_details"; its animations are "start" (played
// once) and "idle" (looped).
//
// Picture units: a 1000 x 577 canvas, y down; the skeleton's origin is its centre. The game
// shows the skeleton at 0.7, clipped to exactly that canvas, and its previews show the middle
// 903 x 540, so what matters stays inside that.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/asset_gen/canvas.h"
#include "tools/asset_gen/skeleton_spec.h"
#include "tools/asset_gen/word_art_kit.h"

namespace lt::assets::coloring {

inline constexpr double pic_w = 1000, pic_h = 577;
inline constexpr double game_scale = 0.7;  // picture units to room units
inline constexpr double outline_width = 7;

// Adds a shape to the current path (or paints details) in picture units.
using PathFn = std::function<void(cairo_t*)>;

struct Region {
    int number = 0;
    std::string piece;  // empty: slot "slot<N>"; else "slot<N>_<piece>"
    PathFn path;
};

struct Part {
    std::string name;                       // its bone and its details' slot
    double pivot_x = 500, pivot_y = 288.5;  // where the bone stands, picture units
    double rotation = 0;  // the bone's rest turn in degrees (counter-clockwise), about the pivot
    std::vector<Region> regions;  // drawn in order, each with its outline
    PathFn details;               // painted over the regions (strokes, eyes)
};

struct Picture {
    std::string name;         // a name of coloring_lst
    std::vector<Part> parts;  // in draw order
    // Room units by which the game stands this picture right of and below the frame's middle;
    // the art is drawn back by as much, so its canvas still lies under the frame.
    double shift_x = 0, shift_y = 0;
    // Keys per part (bone) of the two animations; frames at 60 a second.
    std::map<std::string, BoneTimelines> start, idle;
    double start_frames = 90, idle_frames = 120;
};

// The skeleton "infinite_games/coloring/anims/anim_scene_<name>.json".
std::shared_ptr<const SkeletonSpec> picture_spec(const Picture& picture);

// The stock preview (632 x 378): the uncoloured picture on grid paper, as the game shows it.
void draw_stock_preview(Canvas& c, const SkeletonSpec& spec);
// The grid paper behind every uncoloured region (repeated in room units).
void draw_grid_paper(Canvas& c);

// ---- shapes: the word pictures' kit (circle, ellipse, polygon, blob; eye, smile) and these,
// each adding a closed sub-path ----
using word_art::blob;
using word_art::circle;
using word_art::ellipse;
using word_art::eye;
using word_art::Points;
using word_art::polygon;
using word_art::smile;
void rect(cairo_t* cr, double x, double y, double w, double h);
void rrect(cairo_t* cr, double x, double y, double w, double h, double r);
// A fluffy cloud `w` wide around (cx, cy).
void cloud(cairo_t* cr, double cx, double cy, double w);
// A five-pointed star.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, double turn = -90);
// The land or water below a smooth line through the points, down to `bottom`.
void ridge(cairo_t* cr, const Points& points, double bottom);
// A slice of a disc between two angles in degrees (clockwise from the right, as on screen).
void pie(cairo_t* cr, double cx, double cy, double r, double from, double to);

// ---- details, painted at once in outline ink ----
// A stroke through the points, open.
void line(cairo_t* cr, const Points& points, double width = outline_width);
// A smooth open stroke through the points.
void curve(cairo_t* cr, const Points& points, double width = outline_width);
// A dot (nostrils, lights).
void dot(cairo_t* cr, double cx, double cy, double r);

// Rotation keys that sway a part between -amount and +amount degrees over `frames`.
std::vector<Key> sway(double frames, double amount, int swings = 1);
// Translation keys that move a part by (dx, dy) and back over `frames` (skeleton units: y up).
std::vector<Key> bob(double frames, double dx, double dy, int bobs = 1);
// Scale keys that pulse a part to `size` and back.
std::vector<Key> pulse(double frames, double size, int pulses = 1);

// The game's sounds under "sfx/" (sfx_coloring.cpp).
void add_coloring_sounds(AssetPlan& plan);

// The eight pictures, each in its own file.
Picture balloon();
Picture beach();
Picture ox();
Picture lamb();
Picture lemurs_and_crab();
Picture piggy_dog();
Picture seal();
Picture space();

}  // namespace lt::assets::coloring
