#include "curriculum/strings/string_table.h"

#include "platform/device/device.h"
#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/logging.h"

namespace lt {
namespace {

const LocRow* find_row(std::string_view key) {
    for (const LocRow& row : loc_table())
        if (row.key == key) return &row;
    return nullptr;
}

const LocText* find_in(const LocRow& row, std::string_view language) {
    for (const LocText& t : row.texts)
        if (t.language == language) return &t;
    return nullptr;
}

// Desktop builds log every lookup but these.
bool logged_key(std::string_view key) {
    return key != "terms" && key != "privacy" && key != "lang_name";
}

}  // namespace

const LocText* find_loc_text(std::string_view key, std::string_view language) {
    const LocRow* row = find_row(key);
    return row ? find_in(*row, language) : nullptr;
}

std::string get_loc_text(std::string_view key, std::string_view language) {
    std::string text;
    if (const LocRow* row = find_row(key)) {
        const LocText* t = find_in(*row, Device::normalise_language(language));
        if (!t) t = find_in(*row, "en");
        if (t) text = t->text;
    }
    if (has_engine() && engine().device().is_desktop() && logged_key(key))
        dlog("get_loc_text : " + std::string(key) + " : \n" + text);
    return text;
}

std::string get_loc_text(std::string_view key) {
    return get_loc_text(key, g().current_mod);
}

}  // namespace lt
