#pragma once
// The tracing game's art, drawn from the stroke tables: the letters and their stroke parts, the
// three backgrounds, the basket, the items and the effects.

#include <cairo.h>

#include <memory>
#include <string>

#include "letter_games/tracing/stroke_tables.h"
#include "tools/asset_gen/canvas.h"
#include "tools/asset_gen/plan.h"
#include "tools/asset_gen/skeleton_spec.h"

namespace lt::assets {

void add_tracing_letters(AssetPlan& plan);      // games/tracing/letters/, letters_parts/
void add_tracing_backgrounds(AssetPlan& plan);  // background/bg_0..2.png
void add_tracing_props(AssetPlan& plan);        // basket, basket glow, items, dust, intro glow
void add_tracing_sounds(AssetPlan& plan);       // sfx/na_write_*

// A letter colour of the stroke tables (blue in the high byte) as a drawing colour.
inline Rgb tracing_letter_rgb(int color) {
    return {(color & 0xff) / 255.0, ((color >> 8) & 0xff) / 255.0, ((color >> 16) & 0xff) / 255.0};
}

// Adds the stroke's curve (the game's smooth path through its control points) to the current path
// as one open sub-path, every point shifted by (dx, dy).
void stroke_curve_path(cairo_t* cr, const StrokePoints& points, double dx, double dy);

// The skeletons, for the previews on the contact sheet.
std::shared_ptr<const SkeletonSpec> tracing_basket_spec();
std::shared_ptr<const SkeletonSpec> tracing_basket_glow_spec();
std::shared_ptr<const SkeletonSpec> tracing_item_spec();
std::shared_ptr<const SkeletonSpec> tracing_drop_effect_spec();
std::shared_ptr<const SkeletonSpec> tracing_glow_spec();

}  // namespace lt::assets
