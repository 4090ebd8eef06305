#pragma once
// Registers one synthesised sound: a job that renders audio and writes it as OGG.

#include <functional>
#include <string>

#include "tools/asset_gen/ogg_writer.h"
#include "tools/asset_gen/plan.h"

namespace lt::assets {

void add_sound(AssetPlan& plan, const std::string& path, AssetKind kind,
               std::function<Audio()> render, float quality, bool loop = false);

}  // namespace lt::assets
