#pragma once
// The interface's own texts (dialog texts, button labels, the legal links, each language's own
// name) by key and two-letter language code. The table is compiled in (string_table_data.cpp);
// callers render a looked-up text themselves.

#include <span>
#include <string>
#include <string_view>

namespace lt {

struct LocText {
    std::string_view language;  // two lower-case letters
    std::string_view text;      // UTF-8
};

struct LocRow {
    std::string_view key;
    std::span<const LocText> texts;  // "en" first; a language absent here reads English
};

// Every row of the table.
std::span<const LocRow> loc_table();

// The table's own entry, without normalising or falling back; null when there is none.
const LocText* find_loc_text(std::string_view key, std::string_view language);

// The text of `key` in `language` (normalised first, so "pt-BR" reads "pt"): English where the
// language has no entry, "" for a key the table lacks (keys match exactly). Desktop builds log
// each lookup with `dlog`, except those of "terms", "privacy" and "lang_name".
std::string get_loc_text(std::string_view key, std::string_view language);
// In the current language, `current_mod`.
std::string get_loc_text(std::string_view key);

}  // namespace lt
