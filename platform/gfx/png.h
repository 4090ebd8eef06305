#pragma once
// PNG reading and writing through stb.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lt {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // straight alpha, rows top to bottom
};

// The largest side a picture may have; bigger files are refused as damaged.
inline constexpr int max_image_side = 8192;

// True when the bytes begin with the eight bytes that open every PNG file.
bool has_png_signature(const std::uint8_t* bytes, std::size_t size);
// Refuses anything but a PNG (stb would read other formats too) and sides above max_image_side.
bool decode_png(const std::vector<std::uint8_t>& bytes, Image& out, std::string* error);
bool read_png(const std::filesystem::path& file, Image& out, std::string* error);
// PNG bytes of RGBA rows top to bottom (empty on failure).
std::vector<std::uint8_t> encode_png(int w, int h, const std::uint8_t* rgba);
// Written atomically: a crash leaves the old file or the new one.
bool write_png(const std::filesystem::path& file, int w, int h, const std::uint8_t* rgba);

}  // namespace lt
