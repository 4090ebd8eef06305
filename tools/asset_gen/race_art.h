#pragma once
// The race's art under "infinite_games/race/": the road and the layers behind it, the scenery
// beside the road, the road objects, the animals, the screen controls, the tracks and the sounds.

#include <memory>
#include <vector>

#include "tools/asset_gen/canvas.h"
#include "tools/asset_gen/plan.h"
#include "tools/asset_gen/skeleton_spec.h"

namespace lt::assets {

// The road picture's width: the length of one road piece, which the tracks are laid out in. A
// piece is hidden once its left edge is 200 beyond the view's left edge, so it is no longer.
inline constexpr int race_road_width = 200;

void add_race_world(AssetPlan& plan);    // road/, background/
void add_race_scenery(AssetPlan& plan);  // trees/, signs/
void add_race_objects(AssetPlan& plan);  // the still pictures of obstacles/ and effects/
void add_race_letters(AssetPlan& plan);  // letters/colored/, letters/empty/
void add_race_tracks(AssetPlan& plan);   // tracks/
void add_race_sounds(AssetPlan& plan);   // sfx/ of the race

// Outlines drawn in the art's deep ink.
void race_ink(cairo_t* cr, double width);

// Where a bird stands on tree `n` (1 to 4): along its branch from the tree's foot, `up` above it.
struct RacePerch {
    double dx = 0, up = 0;
};
RacePerch race_tree_perch(int n);

// The skeletons: the animated road objects and the fire, the animals, the horn.
std::vector<std::shared_ptr<const SkeletonSpec>> race_obstacle_skeletons();
std::vector<std::shared_ptr<const SkeletonSpec>> race_creature_skeletons();
std::shared_ptr<const SkeletonSpec> race_horn_spec();

// The previews of the race's skeletons on the contact sheet.
std::vector<SkeletonPreview> race_skeleton_previews();

}  // namespace lt::assets
