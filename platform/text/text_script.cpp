#include "platform/text/text_script.h"

#include <algorithm>

namespace lt {
namespace {

struct Range {
    char32_t first, last;
};

template <std::size_t N>
bool in(char32_t c, const Range (&ranges)[N]) {
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

constexpr Range combining[] = {{0x0300, 0x036F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF},
                               {0x200C, 0x200D}, {0x20D0, 0x20FF}, {0xFE00, 0xFE0F},
                               {0xFE20, 0xFE2F}};
constexpr Range latin[] = {{0x0041, 0x005A}, {0x0061, 0x007A}, {0x00C0, 0x00D6}, {0x00D8, 0x00F6},
                           {0x00F8, 0x02AF}, {0x0370, 0x03FF}, {0x0400, 0x052F}, {0x1C80, 0x1C8F},
                           {0x1E00, 0x1FFF}, {0x2C60, 0x2C7F}, {0x2DE0, 0x2DFF}, {0xA640, 0xA69F},
                           {0xA720, 0xA7FF}, {0xFB00, 0xFB06}};
constexpr Range arabic[] = {
    {0x0600, 0x06FF}, {0x0750, 0x077F}, {0x08A0, 0x08FF}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}};
constexpr Range arabic_marks[] = {{0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
                                  {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8},
                                  {0x06EA, 0x06ED}, {0x08D3, 0x08FF}};
constexpr Range hebrew[] = {{0x0590, 0x05FF}, {0xFB1D, 0xFB4F}};
constexpr Range hebrew_marks[] = {
    {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2}, {0x05C4, 0x05C5}, {0x05C7, 0x05C7}};
constexpr Range devanagari[] = {{0x0900, 0x097F}, {0xA8E0, 0xA8FF}};
constexpr Range thai[] = {{0x0E00, 0x0E7F}};
constexpr Range han[] = {{0x2E80, 0x2FDF}, {0x3005, 0x3007}, {0x3021, 0x3029}, {0x3038, 0x303B},
                         {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xF900, 0xFAFF}, {0x20000, 0x2FFFF}};
constexpr Range kana[] = {{0x3041, 0x309F}, {0x30A0, 0x30FF}, {0x31F0, 0x31FF}, {0xFF66, 0xFF9F}};
constexpr Range hangul[] = {{0x1100, 0x11FF}, {0x3130, 0x318F}, {0xA960, 0xA97F},
                            {0xAC00, 0xD7AF}, {0xD7B0, 0xD7FF}, {0xFFA0, 0xFFDC}};
constexpr Range common[] = {{0x0000, 0x0040}, {0x005B, 0x0060}, {0x007B, 0x00BF}, {0x00D7, 0x00D7},
                            {0x00F7, 0x00F7}, {0x02B0, 0x02FF}, {0x2000, 0x2BFF}, {0x3000, 0x303F},
                            {0xFE30, 0xFE4F}, {0xFF00, 0xFF65}, {0xFFE0, 0xFFFF}};

// Closing and opening punctuation that keeps to its neighbour (Latin and East Asian).
constexpr char32_t closers[] = {
    U')',      U']',      U'}',      U',',      U'.',      U'!',      U'?',      U':',
    U';',      U'\u00BB', U'\u2019', U'\u201D', U'\u2026', U'\u3001', U'\u3002', U'\u3009',
    U'\u300B', U'\u300D', U'\u300F', U'\u3011', U'\u3015', U'\u30FC', U'\u3005', U'\u309D',
    U'\u309E', U'\uFF01', U'\uFF09', U'\uFF0C', U'\uFF0E', U'\uFF1A', U'\uFF1B', U'\uFF1F',
    U'\u3041', U'\u3043', U'\u3045', U'\u3047', U'\u3049', U'\u3063', U'\u3083', U'\u3085',
    U'\u3087', U'\u30A1', U'\u30A3', U'\u30A5', U'\u30A7', U'\u30A9', U'\u30C3', U'\u30E3',
    U'\u30E5', U'\u30E7'};
constexpr char32_t openers[] = {U'(',      U'[',      U'{',      U'\u00AB', U'\u2018',
                                U'\u201C', U'\u3008', U'\u300A', U'\u300C', U'\u300E',
                                U'\u3010', U'\u3014', U'\uFF08'};

}  // namespace

std::vector<CodePoint> decode_utf8(std::string_view s) {
    std::vector<CodePoint> out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        int len = b0 < 0x80         ? 1
                  : (b0 >> 5) == 6  ? 2
                  : (b0 >> 4) == 14 ? 3
                  : (b0 >> 3) == 30 ? 4
                                    : 0;
        char32_t c = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
        bool ok = len > 0 && i + static_cast<std::size_t>(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((b >> 6) != 2) ok = false;
            c = (c << 6) | (b & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed too.
        static constexpr char32_t min_of[] = {0, 0, 0x80, 0x800, 0x10000};
        if (ok && (c < min_of[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) ok = false;
        if (!ok) {
            out.push_back({U'\uFFFD', static_cast<std::uint32_t>(i)});
            ++i;
            continue;
        }
        out.push_back({c, static_cast<std::uint32_t>(i)});
        i += static_cast<std::size_t>(len);
    }
    return out;
}

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

Script script_of(char32_t c) {
    if (in(c, combining)) return Script::Inherited;
    if (in(c, latin)) return Script::Latin;
    if (in(c, arabic)) return Script::Arabic;
    if (in(c, hebrew)) return Script::Hebrew;
    if (in(c, devanagari)) return Script::Devanagari;
    if (in(c, thai)) return Script::Thai;
    if (in(c, kana)) return Script::Kana;
    if (in(c, han)) return Script::Han;
    if (in(c, hangul)) return Script::Hangul;
    if (in(c, common)) return Script::Common;
    return Script::Other;
}

BidiClass bidi_class_of(char32_t c) {
    if ((c >= U'0' && c <= U'9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9))
        return BidiClass::Number;
    if (in(c, combining) || in(c, arabic_marks) || in(c, hebrew_marks)) return BidiClass::Mark;
    const Script s = script_of(c);
    if (s == Script::Arabic)
        return c == 0x060C || c == 0x066B || c == 0x066C ? BidiClass::Neutral : BidiClass::R;
    if (s == Script::Hebrew) return BidiClass::R;
    if (s == Script::Common) return BidiClass::Neutral;
    return BidiClass::L;
}

bool breaks_around(char32_t c) {
    const Script s = script_of(c);
    return s == Script::Han || s == Script::Kana || (c >= 0x3000 && c <= 0x303F) ||
           (c >= 0xFF00 && c <= 0xFF65);
}

bool no_break_before(char32_t c) {
    return std::find(std::begin(closers), std::end(closers), c) != std::end(closers);
}

bool no_break_after(char32_t c) {
    return std::find(std::begin(openers), std::end(openers), c) != std::end(openers);
}

bool is_space(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

const char* script_tag(Script s) {
    switch (s) {
        case Script::Arabic:
            return "Arab";
        case Script::Hebrew:
            return "Hebr";
        case Script::Devanagari:
            return "Deva";
        case Script::Thai:
            return "Thai";
        case Script::Han:
            return "Hani";
        case Script::Kana:
            return "Kana";
        case Script::Hangul:
            return "Hang";
        case Script::Latin:
        case Script::Common:
        case Script::Inherited:
        case Script::Other:
            return "Latn";
    }
    return "Latn";
}

}  // namespace lt
