#pragma once
// Text atlases: the pages (PNG files beside the atlas) and the regions packed into them.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/skeleton_data.h"

namespace lt {

class GpuBackend;

namespace skel {

struct Atlas {
    std::vector<AtlasPage> pages;
    std::vector<AtlasRegion> regions;

    // The region of that name (and index, for numbered frames; -1 takes the first).
    const AtlasRegion* find(std::string_view name, int index = -1) const;
};

// Parses the text only: page names and sizes as written, regions unchecked against pages.
bool parse_atlas(std::string_view text, Atlas& out, std::string* error);

// Reads the atlas file and its pages. With a backend the pages become textures; without one
// only their headers are read, for their sizes. Regions must lie inside their pages.
bool load_atlas(const std::filesystem::path& file, GpuBackend* backend, Atlas& out,
                std::string* error);

}  // namespace skel
}  // namespace lt
