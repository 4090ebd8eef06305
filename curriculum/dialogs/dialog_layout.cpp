#include "curriculum/dialogs/dialog_layout.h"

#include <algorithm>

#include "shell/logging.h"

namespace lt {
namespace {

// One entry a line: the desktop layout mode finds an entry by its quoted id and adds new entries
// before each table's end line.
constexpr DialogLayoutEntry btn_positions[] = {
    {"dlg_no_inet_btn_ok", 507, 445},
    {"dlg_rate_us_btn_rate", 349, 423},
    {"dlg_rate_us_btn_feedback", 676, 423},
    {"dlg_exit_btn", 510, 420},
    {"dlg_start_lang_btn_retry", 331, 365},
    {"dlg_start_lang_btn_default_lang", 518, 474},
    {"dlg_start_lang_btn_chose_lang", 695, 365},
    {"dlg_settings2_btn_lang", 262, 417},
    {"dlg_settings2_btn_sound", 262, 279},
    {"dlg_settings2_btn_music", 154, 246},
    {"dlg_settings2_btn_other", 369, 246},
    {"dlg_settings2_btn_privacy", 380, 320},
    {"dlg_settings2_btn_terms", 380, 342},
};  // end of btn_positions

constexpr DialogLayoutEntry text_positions[] = {
    {"dlg_no_inet_text", 512, 362},
    {"dlg_rate_us_text", 512, 218},
    {"dlg_exit_text", 512, 244},
    {"dlg_start_lang_text", 512, 119},
};  // end of text_positions

constexpr DialogLayoutEntry pic_positions[] = {
    {"dlg_no_inet_pic", 512, 217},
    {"dlg_rate_us_pic", 512, 267},
    {"dlg_start_lang_pic", 512, 244},
    {"dlg_settings2_pic1", 265, 288},
    {"dlg_settings2_pic2", 735, 288},
};  // end of pic_positions

LayoutPos find_pos(LayoutTable table, std::string_view id, const char* missing) {
    const auto entries = layout_entries(table);
    const auto it =
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.id == id; });
    if (it != entries.end()) return {it->x, it->y};
    dlog(missing);
    return {512, 288};
}

}  // namespace

std::span<const DialogLayoutEntry> layout_entries(LayoutTable table) {
    switch (table) {
        case LayoutTable::buttons: return btn_positions;
        case LayoutTable::texts: return text_positions;
        case LayoutTable::pictures: return pic_positions;
    }
    return {};
}

LayoutPos get_btn_pos(std::string_view id) {
    return find_pos(LayoutTable::buttons, id, "get_btn_pos return default!");
}

LayoutPos get_text_pos(std::string_view id) {
    return find_pos(LayoutTable::texts, id, "get_text_pos return default!");
}

LayoutPos get_pic_pos(std::string_view id) {
    return find_pos(LayoutTable::pictures, id, "get_pic_pos return default!");
}

}  // namespace lt
