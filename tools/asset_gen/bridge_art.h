#pragma once
// The bridge game's art, drawn to the scene's geometry (letter_games/bridge/bridge_geometry.h):
// the sizes here decide the islands' spacing, the bridges' reach and the camera's.

#include <memory>

#include "tools/asset_gen/plan.h"
#include "tools/asset_gen/skeleton_spec.h"

namespace lt::assets {

void add_bridge_pictures(AssetPlan& plan);   // games/bridge/: scene, letters, gap, items
void add_bridge_skeletons(AssetPlan& plan);  // games/bridge/wood.json, bubble.json
void add_bridge_sounds(AssetPlan& plan);     // sfx/na_bridges_*

// An island: its walkable top lies 60 above its centre, where the rider stands (y 480).
inline constexpr int bridge_island_w = 460, bridge_island_h = 300;
inline constexpr double bridge_island_top = bridge_island_h / 2.0 - 60;  // from the picture's top
// A bridge picture of n letters: the planks plus 20 clear of each island and the overlaps.
inline constexpr int bridge_picture_h = 360;
constexpr int bridge_picture_w(int letters) {
    return 101 * letters + 460;
}
// A plank: its top is where the rider walks, 50 above its slot.
inline constexpr int plank_w = 100, plank_h = 84;
inline constexpr int bridge_letter_size = 40;
inline constexpr int bridge_item_size = 80;

// The background is wide enough for the camera to centre on the last island of any letter's
// scene on the widest stage.
int bridge_background_width();
inline constexpr int bridge_background_h = 800;

std::vector<SkeletonPreview> bridge_previews();

}  // namespace lt::assets
