#pragma once
// Shared by the asset tests: the generated asset folder, its manifest, and OGG decoding.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace lt::test {

std::filesystem::path asset_dir();
// The parsed "manifest.json"; fails the test when it is missing or broken.
nlohmann::json load_manifest();

struct DecodedOgg {
    bool ok = false;
    std::string error;
    int rate = 0, channels = 0;
    double seconds = 0;
    double peak = 0;  // 0..1
    double rms = 0;   // 0..1, over the whole file
};
DecodedOgg decode_ogg(const std::filesystem::path& file);

}  // namespace lt::test
