#pragma once
// The find-the-letter game's art: the letters under the crowd, the garden and sky backgrounds,
// the insects (tinted by the game on their grey body), the balloons in seven colours, the glow
// of the end and the sound effects.

#include <memory>

#include "tools/asset_gen/plan.h"
#include "tools/asset_gen/skeleton_spec.h"

namespace lt::assets {

void add_find_woods_letters(AssetPlan& plan);      // games/find_woods/letters/
void add_find_woods_backgrounds(AssetPlan& plan);  // games/find_woods/bg_bugs.png, bg_balloons.png
void add_find_woods_sounds(AssetPlan& plan);       // sfx/na_bugs_*, sfx/na_baloons_2

// The skeletons, for their jobs and for a look at their poses.
std::shared_ptr<const SkeletonSpec> find_woods_bugs_spec();
std::shared_ptr<const SkeletonSpec> find_woods_balloons_spec();
std::shared_ptr<const SkeletonSpec> find_woods_glow_spec();

}  // namespace lt::assets
