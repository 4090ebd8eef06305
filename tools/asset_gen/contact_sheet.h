#pragma once
// The contact sheet: one PNG with every generated picture (and frames of every skeleton's
// animations) under its name, for a look by eye.

#include <filesystem>
#include <vector>

#include "tools/asset_gen/plan.h"

namespace lt::assets {

void write_contact_sheet(const std::vector<ManifestEntry>& manifest,
                         const std::filesystem::path& root, const std::filesystem::path& sheet);

}  // namespace lt::assets
