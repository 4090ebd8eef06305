#pragma once
// The per-frame cost of posing and drawing a 60-bone, 40-slot skeleton.

#include <filesystem>

namespace lt::bench {

// Prints the figures; `scratch` is a folder it may fill (and the caller removes).
void skeleton_bench(bool headless, const std::filesystem::path& scratch);

}  // namespace lt::bench
