#pragma once
// The shared props' art: the word plate and its empty letters, the toilet cabin and its door,
// the letter's glow, flare and dust, and their sounds.

#include <memory>
#include <vector>

#include "tools/asset_gen/canvas.h"
#include "tools/asset_gen/plan.h"
#include "tools/asset_gen/skeleton_spec.h"

namespace lt::assets {

void add_props_pictures(AssetPlan& plan);   // the plate, its caps, the empty letters, the cabin
void add_props_skeletons(AssetPlan& plan);  // UI/effects/, toilet/toilet.json
void add_props_sounds(AssetPlan& plan);     // sfx/: pick, flare, plate, door

// An empty slot's picture: the letter as a soft hollow with a white rim, to be filled by the
// flying letter (the race's plate draws its own at its slots' widths).
void draw_empty_letter(Canvas& c, char letter);

// The side of an empty letter's picture: the plate's slot (60, 80 for "m" and "w") plus 4.
int empty_letter_width(char c);
inline constexpr int empty_letter_height = 64;

// The cabin's back picture and where its doorway lies in it (pixels, origin at the middle of the
// bottom edge, y down): the door skeleton stands on the doorway's sill.
inline constexpr int cabin_w = 260, cabin_h = 420;
inline constexpr double doorway_w = 150, doorway_h = 250, doorway_sill = 34;

std::vector<SkeletonPreview> props_previews();

}  // namespace lt::assets
