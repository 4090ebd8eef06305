#pragma once
// The pop-it game's art: the letter boards drawn from the layout file, the playroom floor, the
// toys, the dome and carpet skeletons and the pop sound.

#include "tools/asset_gen/plan.h"

namespace lt::assets {

void add_popit_room(AssetPlan& plan);       // bg.png (the floor), overlay.png (the toys)
void add_popit_skeletons(AssetPlan& plan);  // popit_pupka.json (the dome), carpet.json
void add_popit_sounds(AssetPlan& plan);     // sfx/na_pop_it_1.ogg

// The stage size of a dome at the game's scale, for the boards drawn around them.
inline constexpr double popit_dome_units = 68;

}  // namespace lt::assets
