#pragma once
// The fonts text is set in: Roboto for Latin, Greek and Cyrillic, and Debian's Noto fonts for the
// scripts Roboto lacks, opened through SDL2_ttf (which shapes with HarfBuzz) and kept open by
// family, weight, slant and size. A missing font file is logged once; text then falls back to the
// next family that has the character.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/text/text_script.h"

typedef struct _TTF_Font TTF_Font;

namespace lt {

class Log;

enum class FontFamily {
    Roboto,
    NotoSans,
    Arabic,
    Hebrew,
    Devanagari,
    Thai,
    CjkJapanese,
    CjkKorean,
    CjkChinese
};

enum class FontWeight { Regular, Medium, Bold };

class FontLibrary {
public:
    explicit FontLibrary(Log& log);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // An open font at `size` pixels; null when the family's file is missing.
    TTF_Font* font(FontFamily family, FontWeight weight, bool italic, int size);
    bool has_glyph(TTF_Font* font, char32_t c) const;

    // Families to try, in order, for a character of a script. `japanese` picks the Japanese
    // forms of Han characters (a text with kana), otherwise they are set as Chinese.
    static std::vector<FontFamily> families_for(Script script, bool japanese);

    // Folders searched for font files, in order (Debian's places by default).
    void set_font_dirs(std::vector<std::filesystem::path> dirs);

private:
    struct File {
        std::filesystem::path path;
        long index = 0;  // face in a collection
        bool synthetic_bold = false;
        bool synthetic_italic = false;
    };
    File find(FontFamily family, FontWeight weight, bool italic);

    Log& log_;
    std::vector<std::filesystem::path> dirs_;
    using Key = std::tuple<int, int, bool, int>;
    struct Open {
        TTF_Font* font = nullptr;
        std::uint64_t used = 0;
    };
    std::map<Key, Open> open_;
    std::map<std::tuple<int, int, bool>, File> files_;
    std::uint64_t clock_ = 0;
    bool ttf_ready_ = false;
    std::array<bool, 9> reported_missing_{};
};

}  // namespace lt
