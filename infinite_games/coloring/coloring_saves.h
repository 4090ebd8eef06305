#pragma once
// The colouring game's files in the save folder's "saves": per picture its colour map
// ("<picture>.map": region number as text -> engine colour, white or missing = uncoloured), its
// region pixel counts ("<picture>pix_cnt": 128 little-endian 32-bit numbers) and its preview
// ("save_spr_preview_<picture>.png", 632 x 378), whose existence marks the picture as coloured.
// Every file is written whole or not at all (a temporary file, flushed, then renamed), so a
// killed save leaves the last colouring. A damaged file is logged and read as none.
// Desktop developer builds also write two debug files: "saves/progress.data" and
// "debug_near.png".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "infinite_games/coloring/coloring_regions.h"
#include "platform/files/files.h"
#include "platform/gfx/color.h"
#include "platform/gfx/sprite.h"

namespace lt {

inline constexpr int preview_width = 632, preview_height = 378;

using RegionColors = std::array<int, region_count>;
using PixelCounts = std::array<std::uint32_t, region_count>;

std::string colour_map_file(std::string_view picture);
std::string pixel_count_file(std::string_view picture);
std::string preview_file(std::string_view picture);

struct ColourMapLoad {
    LoadStatus status = LoadStatus::Missing;
    RegionColors colors;  // every region white unless the file says otherwise
};
// The picture's colour map; a damaged file, or a colour that is no engine colour, is logged and
// read as white.
ColourMapLoad load_colour_map(std::string_view picture);
// Saves the 128 colours; with every region white, an empty map.
bool save_colour_map(std::string_view picture, const RegionColors& colors);

// The stored counts; none (logged) for a file that is not exactly 128 numbers, none (silently)
// for a missing one.
std::optional<PixelCounts> load_pixel_counts(std::string_view picture);
bool save_pixel_counts(std::string_view picture, const PixelCounts& counts);

bool preview_exists(std::string_view picture);
// The preview as a picture, freed at the next room change like the art; none (logged) when it
// cannot be read.
SpriteId load_saved_preview(std::string_view picture);
// RGBA rows of preview_width x preview_height.
bool save_preview(std::string_view picture, const std::vector<std::uint8_t>& rgba);
void delete_preview(std::string_view picture);

// Debug files, written by desktop builds only: the number of coloured regions when the picture
// was first opened (once per picture), and the hit colours of the 50 x 50 patch of the last tap.
void note_first_open(std::string_view picture, int coloured);
void save_debug_near(const std::vector<std::uint8_t>& rgba, int side);

}  // namespace lt
