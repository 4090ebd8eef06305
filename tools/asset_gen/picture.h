#pragma once
// Registers one generated picture: a job that draws a canvas and writes it as PNG.

#include <functional>
#include <optional>
#include <string>

#include "tools/asset_gen/canvas.h"
#include "tools/asset_gen/plan.h"

namespace lt::assets {

using DrawFn = std::function<void(Canvas&)>;

// A picture of `frames` frames of width x height each, side by side in one file.
void add_picture(AssetPlan& plan, const std::string& path, int width, int height, DrawFn draw,
                 int frames = 1, std::optional<Origin> origin = {});

}  // namespace lt::assets
