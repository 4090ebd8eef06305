#include "platform/text/font_library.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <system_error>

#include "platform/core/log.h"

namespace lt {
namespace {

constexpr std::size_t max_open_fonts = 48;

const char* family_name(FontFamily f) {
    switch (f) {
        case FontFamily::Roboto:
            return "Roboto";
        case FontFamily::NotoSans:
            return "Noto Sans";
        case FontFamily::Arabic:
            return "Noto Sans Arabic";
        case FontFamily::Hebrew:
            return "Noto Sans Hebrew";
        case FontFamily::Devanagari:
            return "Noto Sans Devanagari";
        case FontFamily::Thai:
            return "Noto Sans Thai";
        case FontFamily::CjkJapanese:
            return "Noto Sans CJK JP";
        case FontFamily::CjkKorean:
            return "Noto Sans CJK KR";
        case FontFamily::CjkChinese:
            return "Noto Sans CJK SC";
    }
    return "?";
}

// File name stems to look for, best first; weights a family lacks fall back to the next.
std::vector<std::string> candidates(FontFamily f, FontWeight w, bool italic) {
    const std::string weight = w == FontWeight::Bold     ? "Bold"
                               : w == FontWeight::Medium ? "Medium"
                                                         : "Regular";
    auto two = [&](const std::string& ui, const std::string& plain) {
        const std::string heavy = w == FontWeight::Bold ? "Bold" : "Regular";
        std::vector<std::string> v;
        if (!ui.empty()) v.push_back(ui + "-" + heavy + ".ttf");
        v.push_back(plain + "-" + heavy + ".ttf");
        return v;
    };
    switch (f) {
        case FontFamily::Roboto: {
            std::vector<std::string> v;
            if (italic)
                v.push_back(w == FontWeight::Regular ? "Roboto-Italic.ttf"
                                                     : "Roboto-" + weight + "Italic.ttf");
            v.push_back("Roboto-" + weight + ".ttf");
            v.push_back("Roboto-Regular.ttf");
            return v;
        }
        case FontFamily::NotoSans: {
            std::vector<std::string> v;
            const std::string heavy = w == FontWeight::Bold ? "Bold" : "Regular";
            if (italic)
                v.push_back(heavy == "Bold" ? "NotoSans-BoldItalic.ttf" : "NotoSans-Italic.ttf");
            v.push_back("NotoSans-" + heavy + ".ttf");
            return v;
        }
        case FontFamily::Arabic:
            return two("NotoSansArabicUI", "NotoSansArabic");
        case FontFamily::Hebrew:
            return two("", "NotoSansHebrew");
        case FontFamily::Devanagari:
            return two("NotoSansDevanagariUI", "NotoSansDevanagari");
        case FontFamily::Thai:
            return two("NotoSansThaiUI", "NotoSansThai");
        case FontFamily::CjkJapanese:
        case FontFamily::CjkKorean:
        case FontFamily::CjkChinese:
            return {w == FontWeight::Bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc"};
    }
    return {};
}

}  // namespace

FontLibrary::FontLibrary(Log& log) : log_(log) {
    dirs_ = {"/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF",
             "/usr/share/fonts/truetype/roboto/hinted", "/usr/share/fonts/truetype/roboto",
             "/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto"};
    if (TTF_Init() == 0) {
        ttf_ready_ = true;
    } else {
        log_.debug_output(std::string("[text] cannot start the font renderer: ") + TTF_GetError());
    }
}

FontLibrary::~FontLibrary() {
    for (auto& [key, open] : open_)
        if (open.font) TTF_CloseFont(open.font);
    // TTF_Init counts its callers; the renderer stays up while another library uses it.
    if (ttf_ready_) TTF_Quit();
}

void FontLibrary::set_font_dirs(std::vector<std::filesystem::path> dirs) {
    for (auto& [key, open] : open_)
        if (open.font) TTF_CloseFont(open.font);
    open_.clear();
    files_.clear();
    reported_missing_ = {};
    dirs_ = std::move(dirs);
}

FontLibrary::File FontLibrary::find(FontFamily family, FontWeight weight, bool italic) {
    const auto key = std::make_tuple(static_cast<int>(family), static_cast<int>(weight), italic);
    if (auto it = files_.find(key); it != files_.end()) return it->second;
    File file;
    for (const std::string& stem : candidates(family, weight, italic)) {
        for (const auto& dir : dirs_) {
            std::error_code ec;
            if (!std::filesystem::exists(dir / stem, ec)) continue;
            file.path = dir / stem;
            break;
        }
        if (file.path.empty()) continue;
        const bool is_bold_file = stem.find("Bold") != std::string::npos;
        const bool is_italic_file = stem.find("Italic") != std::string::npos;
        file.synthetic_bold = weight == FontWeight::Bold && !is_bold_file;
        file.synthetic_italic = italic && !is_italic_file;
        break;
    }
    if (family == FontFamily::CjkJapanese) file.index = 0;
    if (family == FontFamily::CjkKorean) file.index = 1;
    if (family == FontFamily::CjkChinese) file.index = 2;
    if (file.path.empty()) {
        auto& reported = reported_missing_[static_cast<std::size_t>(family)];
        if (!reported)
            log_.debug_output(std::string("[text] no font file for ") + family_name(family));
        reported = true;
    }
    files_[key] = file;
    return file;
}

TTF_Font* FontLibrary::font(FontFamily family, FontWeight weight, bool italic, int size) {
    if (!ttf_ready_) return nullptr;
    const Key key{static_cast<int>(family), static_cast<int>(weight), italic, size};
    if (auto it = open_.find(key); it != open_.end()) {
        it->second.used = ++clock_;
        return it->second.font;
    }
    const File file = find(family, weight, italic);
    TTF_Font* f = nullptr;
    if (!file.path.empty()) {
        f = TTF_OpenFontIndex(file.path.c_str(), size, file.index);
        if (!f) {
            log_.debug_output("[text] cannot open " + file.path.string() + ": " + TTF_GetError());
        } else {
            TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
            TTF_SetFontStyle(f, (file.synthetic_bold ? TTF_STYLE_BOLD : 0) |
                                    (file.synthetic_italic ? TTF_STYLE_ITALIC : 0));
        }
    }
    if (open_.size() >= max_open_fonts) {
        auto oldest = std::min_element(
            open_.begin(), open_.end(),
            [](const auto& a, const auto& b) { return a.second.used < b.second.used; });
        if (oldest->second.font) TTF_CloseFont(oldest->second.font);
        open_.erase(oldest);
    }
    open_[key] = {f, ++clock_};
    return f;
}

bool FontLibrary::has_glyph(TTF_Font* font, char32_t c) const {
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
}

std::vector<FontFamily> FontLibrary::families_for(Script script, bool japanese) {
    const FontFamily han = japanese ? FontFamily::CjkJapanese : FontFamily::CjkChinese;
    std::vector<FontFamily> first;
    switch (script) {
        case Script::Arabic:
            first = {FontFamily::Arabic};
            break;
        case Script::Hebrew:
            first = {FontFamily::Hebrew};
            break;
        case Script::Devanagari:
            first = {FontFamily::Devanagari};
            break;
        case Script::Thai:
            first = {FontFamily::Thai};
            break;
        case Script::Han:
            first = {han};
            break;
        case Script::Kana:
            first = {FontFamily::CjkJapanese};
            break;
        case Script::Hangul:
            first = {FontFamily::CjkKorean};
            break;
        case Script::Latin:
        case Script::Common:
        case Script::Inherited:
        case Script::Other:
            break;
    }
    const FontFamily rest[] = {FontFamily::Roboto,
                               FontFamily::NotoSans,
                               FontFamily::Arabic,
                               FontFamily::Hebrew,
                               FontFamily::Devanagari,
                               FontFamily::Thai,
                               han,
                               FontFamily::CjkKorean};
    for (FontFamily f : rest)
        if (std::find(first.begin(), first.end(), f) == first.end()) first.push_back(f);
    return first;
}

}  // namespace lt
