#pragma once
// The age gate's own texts for a grown-up, by language: the window's message, the Confirm button,
// the privacy link, and the year wheel's title with its OK and Cancel buttons. A language without
// an entry reads English.

#include <string_view>

namespace lt {

struct AgeGateTexts {
    std::string_view language;  // two lower-case letters
    std::string_view message, confirm, privacy;
    std::string_view title, ok, cancel;
};

// The texts of a language code (normalised first, so "pt-BR" reads "pt").
const AgeGateTexts& age_gate_texts(std::string_view language);
// The texts of the current language, `current_mod`.
const AgeGateTexts& age_gate_texts();

}  // namespace lt
