#pragma once
// The assemble game's art: the sky, the clouds, the letters and their slots, the landing stars
// and the game's sound effects.

#include <memory>

#include "tools/asset_gen/plan.h"
#include "tools/asset_gen/skeleton_spec.h"

namespace lt::assets {

void add_assemble_sounds(AssetPlan& plan);  // sfx/gc_drag_start, btn_succes, btn_fail, na_cloud_*

// The skeletons, for the previews on the contact sheet.
std::shared_ptr<const SkeletonSpec> assemble_letter_spec(int alphabet_index);
std::shared_ptr<const SkeletonSpec> assemble_stars_spec();

}  // namespace lt::assets
