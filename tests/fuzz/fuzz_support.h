#pragma once
// What the fuzz programs share: a scratch folder of their own, whole-file writes and an input
// cut into parts.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lt::fuzz {

// A fresh folder under the system's temporary folder, removed when the program ends.
const std::filesystem::path& scratch_dir();

void write_file(const std::filesystem::path& file, std::string_view bytes);

// A saved map's body behind a correct header and checksum, as the map files hold it.
std::string with_map_header(std::string_view body);

// The input cut at its first `max_parts - 1` NUL bytes; always `max_parts` parts (empty ones at
// the end when the input has fewer NULs).
std::vector<std::string_view> split_parts(const std::uint8_t* data, std::size_t size,
                                          std::size_t max_parts);

}  // namespace lt::fuzz
