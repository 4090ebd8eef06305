#pragma once
// Text atlases: the pages (PNG files beside the atlas) and the regions packed into them.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/png.h"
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

// Reads the atlas file and its pages: with `decode` each page's pixels (into `pixels`, one image
// a page, for upload_atlas_pages), else only their headers, for their sizes. Regions must lie
// inside their pages. Touches nothing shared, so it may run on a loading thread.
bool read_atlas(const std::filesystem::path& file, bool decode, Atlas& out,
                std::vector<Image>& pixels, std::string* error);

// Makes each page's texture from its pixels, which it then lets go; nothing without a backend.
void upload_atlas_pages(Atlas& atlas, std::vector<Image>& pixels, GpuBackend* backend);

}  // namespace skel
}  // namespace lt
