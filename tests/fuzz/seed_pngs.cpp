#include "tests/fuzz/seed_pngs.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace lt::fuzz {
namespace {

enum class Extras {
    none,
    srgb,     // sRGB with its gamma and chromaticities
    profile,  // an ICC profile, texts of all three kinds, time, background, size, significant bits
};

struct Spec {
    const char* name;
    int color_type;
    int bit_depth;
    bool interlaced = false;
    bool transparency = false;  // tRNS: palette opacities, or a grey or RGB colour key
    Extras extras = Extras::none;
    int width = 13, height = 7;  // odd, so that packed rows end inside a byte
};

int channels(int color_type) {
    switch (color_type) {
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return 2;
        case PNG_COLOR_TYPE_RGB:
            return 3;
        case PNG_COLOR_TYPE_RGB_ALPHA:
            return 4;
        default:
            return 1;  // grey, or a palette index
    }
}

// Rows of samples that vary across the picture, packed as the file stores them: several pixels
// to a byte below 8 bits (the first in the high bits), 16-bit samples big-endian.
std::vector<std::vector<png_byte>> rows(const Spec& s) {
    const int n = channels(s.color_type);
    const unsigned top = (1u << s.bit_depth) - 1;
    std::vector<std::vector<png_byte>> out;
    for (int y = 0; y < s.height; ++y) {
        std::vector<png_byte> row((static_cast<std::size_t>(s.width) * n * s.bit_depth + 7) / 8);
        std::size_t bit = 0;
        for (int x = 0; x < s.width; ++x)
            for (int c = 0; c < n; ++c) {
                const unsigned v =
                    (static_cast<unsigned>(x * 37 + y * 91 + c * 53) * 2654435761u >> 7) %
                    (top + 1);
                if (s.bit_depth == 16) {
                    row[bit / 8] = static_cast<png_byte>(v >> 8);
                    row[bit / 8 + 1] = static_cast<png_byte>(v);
                } else {
                    row[bit / 8] |= static_cast<png_byte>(v << (8 - s.bit_depth - bit % 8));
                }
                bit += static_cast<std::size_t>(s.bit_depth);
            }
        out.push_back(std::move(row));
    }
    return out;
}

// The smallest profile libpng takes: a display profile's header for RGB data against the XYZ
// connection space under D50, with no tags.
std::vector<png_byte> icc_profile() {
    std::vector<png_byte> p(132, 0);
    auto put = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            p[at + static_cast<std::size_t>(i)] = (v >> (24 - 8 * i)) & 0xFF;
    };
    auto tag = [&](std::size_t at, const char* four) {
        for (int i = 0; i < 4; ++i)
            p[at + static_cast<std::size_t>(i)] = static_cast<png_byte>(four[i]);
    };
    put(0, static_cast<std::uint32_t>(p.size()));
    put(8, 0x02100000);  // version 2.1
    tag(12, "mntr");
    tag(16, "RGB ");
    tag(20, "XYZ ");
    tag(36, "acsp");
    put(68, 0x0000F6D6);  // D50: X 0.9642, Y 1, Z 0.8249
    put(72, 0x00010000);
    put(76, 0x0000D32D);
    return p;
}

void on_error(png_structp, png_const_charp message) {
    std::fprintf(stderr, "fuzz-seeds: libpng: %s\n", message);
    std::abort();
}

void on_warning(png_structp, png_const_charp message) {
    std::fprintf(stderr, "fuzz-seeds: libpng warning: %s\n", message);
}

void append(png_structp png, png_bytep data, png_size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), size);
}

void add_extras(png_structp png, png_infop info, const Spec& s) {
    if (s.extras == Extras::srgb) {
        png_set_sRGB_gAMA_and_cHRM(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
        return;
    }
    const bool colour = (s.color_type & PNG_COLOR_MASK_COLOR) != 0;
    if (colour) {
        static const std::vector<png_byte> profile = icc_profile();
        png_set_iCCP(png, info, "seed profile", PNG_COMPRESSION_TYPE_BASE, profile.data(),
                     static_cast<png_uint_32>(profile.size()));
    } else {
        png_set_gAMA(png, info, 1 / 2.2);
    }
    static char title[] = "Title", title_text[] = "A seed picture";
    static char software[] = "Software", software_text[] = "fuzz-seeds (libpng)";
    static char description[] = "Description";
    static std::string long_text(3000, 'x');
    static char comment[] = "Comment",
                comment_text[] = "Bunte Buchstaben \xE2\x98\x80 \xC3\xA4\xC3\xB6";
    static char lang[] = "de", lang_key[] = "Kommentar";
    png_text texts[4] = {};
    texts[0] = {PNG_TEXT_COMPRESSION_NONE, title, title_text, 0, 0, nullptr, nullptr};
    texts[1] = {PNG_TEXT_COMPRESSION_NONE, software, software_text, 0, 0, nullptr, nullptr};
    texts[2] = {PNG_TEXT_COMPRESSION_zTXt, description, long_text.data(), 0, 0, nullptr, nullptr};
    texts[3] = {PNG_ITXT_COMPRESSION_NONE, comment, comment_text, 0, 0, lang, lang_key};
    png_set_text(png, info, texts, 4);
    png_time when{2024, 5, 17, 12, 30, 0};
    png_set_tIME(png, info, &when);
    png_color_16 background{};
    background.index = 1;
    background.gray = background.red = background.green = background.blue =
        static_cast<png_uint_16>(((1u << s.bit_depth) - 1) / 3);
    png_set_bKGD(png, info, &background);
    png_set_pHYs(png, info, 2835, 2835, PNG_RESOLUTION_METER);  // 72 dots an inch
    if (s.color_type != PNG_COLOR_TYPE_PALETTE) {
        const png_byte bits = static_cast<png_byte>(s.bit_depth > 1 ? s.bit_depth - 1 : 1);
        png_color_8 significant{bits, bits, bits, bits, bits};
        png_set_sBIT(png, info, &significant);
    }
}

std::string encode(const Spec& s) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, append, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(s.width), static_cast<png_uint_32>(s.height),
                 s.bit_depth, s.color_type, s.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    if (s.color_type == PNG_COLOR_TYPE_PALETTE) {
        std::vector<png_color> palette(std::size_t{1} << s.bit_depth);
        for (std::size_t i = 0; i < palette.size(); ++i)
            palette[i] = {static_cast<png_byte>(i * 47), static_cast<png_byte>(255 - i * 13),
                          static_cast<png_byte>(i * 101)};
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        if (s.transparency) {
            // Opacities for the first half of the palette; the rest stay opaque.
            std::vector<png_byte> alpha(palette.size() / 2 + 1);
            for (std::size_t i = 0; i < alpha.size(); ++i)
                alpha[i] = static_cast<png_byte>(i * 255 / alpha.size());
            png_set_tRNS(png, info, alpha.data(), static_cast<int>(alpha.size()), nullptr);
        }
    } else if (s.transparency) {
        png_color_16 key{};
        key.gray = key.red = static_cast<png_uint_16>((1u << s.bit_depth) - 1);
        key.green = key.blue = 0;
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    if (s.extras != Extras::none) add_extras(png, info, s);
    std::vector<std::vector<png_byte>> data = rows(s);
    std::vector<png_bytep> pointers;
    for (auto& row : data) pointers.push_back(row.data());
    png_set_rows(png, info, pointers.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> seed_pngs() {
    const Spec specs[] = {
        {"grey_1", PNG_COLOR_TYPE_GRAY, 1},
        {"grey_2", PNG_COLOR_TYPE_GRAY, 2},
        {"grey_4", PNG_COLOR_TYPE_GRAY, 4},
        {"grey_8_key", PNG_COLOR_TYPE_GRAY, 8, false, true},
        {"grey_16", PNG_COLOR_TYPE_GRAY, 16},
        {"grey_alpha_8", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"grey_alpha_16", PNG_COLOR_TYPE_GRAY_ALPHA, 16},
        {"palette_1", PNG_COLOR_TYPE_PALETTE, 1},
        {"palette_2", PNG_COLOR_TYPE_PALETTE, 2},
        {"palette_4_transparent", PNG_COLOR_TYPE_PALETTE, 4, false, true},
        {"palette_8", PNG_COLOR_TYPE_PALETTE, 8},
        {"palette_8_transparent", PNG_COLOR_TYPE_PALETTE, 8, false, true},
        {"rgb_8", PNG_COLOR_TYPE_RGB, 8},
        {"rgb_8_key", PNG_COLOR_TYPE_RGB, 8, false, true},
        {"rgb_16", PNG_COLOR_TYPE_RGB, 16},
        {"rgba_8", PNG_COLOR_TYPE_RGB_ALPHA, 8},
        {"rgba_16", PNG_COLOR_TYPE_RGB_ALPHA, 16},
        {"interlaced_grey_1", PNG_COLOR_TYPE_GRAY, 1, true},
        {"interlaced_palette_2", PNG_COLOR_TYPE_PALETTE, 2, true, true},
        {"interlaced_rgb_16", PNG_COLOR_TYPE_RGB, 16, true},
        {"interlaced_rgba_8", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, false, Extras::none, 33, 17},
        {"chunks_srgb_rgba_8", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false, Extras::srgb},
        {"chunks_profile_rgb_8", PNG_COLOR_TYPE_RGB, 8, false, false, Extras::profile},
        {"chunks_grey_alpha_16", PNG_COLOR_TYPE_GRAY_ALPHA, 16, true, false, Extras::profile},
        {"chunks_palette_4", PNG_COLOR_TYPE_PALETTE, 4, false, true, Extras::profile},
    };
    std::vector<std::pair<std::string, std::string>> out;
    for (const Spec& s : specs) out.emplace_back(s.name, encode(s));
    return out;
}

}  // namespace lt::fuzz
