#pragma once
// PNG files as people's tools write them, for the PNG fuzz program's seeds: every colour type at
// every bit depth it allows, palettes with and without transparency, interlaced pictures and
// ancillary chunks (gamma, chromaticities, sRGB, an ICC profile, texts, time, background,
// physical size, significant bits). Written by libpng, as most tools write them.

#include <string>
#include <utility>
#include <vector>

namespace lt::fuzz {

// Name and bytes of each file.
std::vector<std::pair<std::string, std::string>> seed_pngs();

}  // namespace lt::fuzz
