#pragma once
// The platformer's art: its platform, letters and the word pictures under "items/", the
// background tile, and the runner's and pick-up sounds. The runner is the shared character
// (skel_character_platformer.cpp holds its animations).

#include "tools/asset_gen/plan.h"

namespace lt::assets {

inline constexpr int platformer_bg_width = 1440, platformer_bg_height = 920;

void add_platformer_pictures(AssetPlan& plan);    // games/platformer/, items/
void add_platformer_background(AssetPlan& plan);  // games/platformer/platformer_bg.png
void add_platformer_sounds(AssetPlan& plan);      // sfx/na_platformer_1, 2, 3, 6

}  // namespace lt::assets
