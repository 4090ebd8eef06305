#pragma once
// The bath's art: the bathroom with its tub, the shelf, the letter soaps and their empty forms,
// the foam, the bubbles with the letters and toys inside, the bath's own character holding the
// soap, and the game's sound effects.

#include <memory>
#include <string_view>

#include "tools/asset_gen/canvas.h"
#include "tools/asset_gen/plan.h"
#include "tools/asset_gen/skeleton_spec.h"

namespace lt::assets {

void add_bath_skeletons(AssetPlan& plan);  // games/bath/*.json
void add_bath_sounds(AssetPlan& plan);     // sfx/na_bath_*

// A toy of the bath (bath_toys.h) drawn to fit the canvas.
void draw_bath_toy(Canvas& canvas, std::string_view toy);
// A foam particle's picture (0..8).
void draw_foam_particle(Canvas& canvas, int index);

// The skeletons, for the previews on the contact sheet.
std::shared_ptr<const SkeletonSpec> bath_character_spec();
std::shared_ptr<const SkeletonSpec> bath_item_spec();
std::shared_ptr<const SkeletonSpec> bath_bubble_spec();

}  // namespace lt::assets
