#pragma once
// What the text layout needs to know of each character: UTF-8 decoding, the writing system it
// belongs to (which picks the font), its direction class for right-to-left text, and where a line
// may break. Covers the scripts of the game's string table; anything else falls back to a font
// that covers most of Unicode's European scripts.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lt {

enum class Script {
    Common,     // spaces, punctuation, digits, symbols: take the script around them
    Inherited,  // combining marks: take the script of the character before
    Latin,      // Latin, Greek and Cyrillic (one font family covers them)
    Arabic,     // Arabic and Persian
    Hebrew,
    Devanagari,
    Thai,
    Han,
    Kana,
    Hangul,
    Other,
};

// Direction classes, simplified from Unicode's: strong left-to-right, strong right-to-left,
// numbers, combining marks, and neutrals.
enum class BidiClass { L, R, Number, Mark, Neutral };

struct CodePoint {
    char32_t c;
    std::uint32_t byte;  // offset of its first byte in the text
};

// Decodes UTF-8; a malformed byte becomes U+FFFD (one per byte) so layout never stops.
std::vector<CodePoint> decode_utf8(std::string_view text);
void append_utf8(std::string& out, char32_t c);

Script script_of(char32_t c);
BidiClass bidi_class_of(char32_t c);
// Characters written one by one without spaces between words (a line may break between them).
bool breaks_around(char32_t c);
// A line may not start with it (closing punctuation) or end with it (opening punctuation).
bool no_break_before(char32_t c);
bool no_break_after(char32_t c);
bool is_space(char32_t c);

// ISO 15924 script tag for the shaper ("Latn", "Arab", ...).
const char* script_tag(Script s);

}  // namespace lt
