#include "platform/gfx/png.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>

#include "platform/files/files.h"

namespace lt {

bool has_png_signature(const std::uint8_t* bytes, std::size_t size) {
    static constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return size >= sizeof signature && std::equal(signature, signature + sizeof signature, bytes);
}

bool decode_png(const std::vector<std::uint8_t>& bytes, Image& out, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (bytes.empty()) return fail("empty file");
    if (bytes.size() > static_cast<std::size_t>(1) << 30) return fail("file too large");
    // stb reads many formats; a picture file of ours is a PNG and nothing else.
    if (!has_png_signature(bytes.data(), bytes.size())) return fail("not a PNG file");
    const int len = static_cast<int>(bytes.size());
    int w = 0, h = 0, comp = 0;
    if (!stbi_info_from_memory(bytes.data(), len, &w, &h, &comp))
        return fail(std::string("not a picture: ") + stbi_failure_reason());
    if (w <= 0 || h <= 0 || w > max_image_side || h > max_image_side)
        return fail("picture size " + std::to_string(w) + "x" + std::to_string(h) + " refused");
    unsigned char* data = stbi_load_from_memory(bytes.data(), len, &w, &h, &comp, 4);
    if (!data) return fail(std::string("cannot decode: ") + stbi_failure_reason());
    out.width = w;
    out.height = h;
    out.rgba.assign(data, data + static_cast<std::size_t>(w) * h * 4);
    stbi_image_free(data);
    return true;
}

bool read_png(const std::filesystem::path& file, Image& out, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "missing file";
        return false;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    return decode_png(bytes, out, error);
}

std::vector<std::uint8_t> encode_png(int w, int h, const std::uint8_t* rgba) {
    std::vector<std::uint8_t> out;
    if (w <= 0 || h <= 0 || !rgba) return out;
    auto sink = [](void* context, void* data, int size) {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* p = static_cast<const std::uint8_t*>(data);
        bytes->insert(bytes->end(), p, p + size);
    };
    if (!stbi_write_png_to_func(sink, &out, w, h, 4, rgba, w * 4)) out.clear();
    return out;
}

bool write_png(const std::filesystem::path& file, int w, int h, const std::uint8_t* rgba) {
    const std::vector<std::uint8_t> bytes = encode_png(w, h, rgba);
    if (bytes.empty()) return false;
    return Files::write_atomic(
        file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), nullptr);
}

}  // namespace lt
