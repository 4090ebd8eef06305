/*
 * Loads the layout table on first use and answers lookups by letter from it. Lookup and
 * replacement both pass through the same lazy load, which runs once per table.
 */
#include "infinite_games/popit/popit_bubbles_info.h"

#include <fstream>
#include <sstream>

#include "infinite_games/popit/popit_layout_reader.h"
#include "shell/logging.h"

namespace lt {

const PopitLayouts& PopitLayoutTable::layouts() {
    if (!read_) read();
    return layouts_;
}

void PopitLayoutTable::replace(const std::string& letter, PopitLetterLayout layout) {
    // The load has to come first: otherwise the next lookup would run it and overwrite the
    // replaced letter.
    if (!read_) read();
    layouts_[letter] = std::move(layout);
}

void PopitLayoutTable::read() {
    // Set before the attempt, not after it, so a load that fails both ways leaves an empty table
    // and is not repeated at the next lookup.
    read_ = true;
    const std::filesystem::path file = engine_.asset(popit_layouts_asset);
    std::string problem;
    if (std::ifstream in{file, std::ios::binary}) {
        std::ostringstream text;
        text << in.rdbuf();
        PopitLayoutRead r = read_popit_layouts(text.str());
        if (r.layouts) {
            layouts_ = std::move(*r.layouts);
            return;
        }
        problem = "is damaged (" + r.error + ")";
    } else {
        problem = "cannot be read";
    }
    logging(log_error,
            "popit layouts: " + file.string() + " " + problem + "; using the built-in layouts");
    PopitLayoutRead builtin = read_popit_layouts(popit_layouts_builtin_text());
    if (builtin.layouts)
        layouts_ = std::move(*builtin.layouts);
    else
        logging(log_error,
                "popit layouts: the built-in layouts are damaged (" + builtin.error + ")");
}

const PopitLetterLayout* popit_get_bubbles_info(std::string_view letter) {
    const PopitLayouts& table = engine().service<PopitLayoutTable>().layouts();
    const auto it = table.find(letter);
    if (it == table.end()) {
        logging(log_error,
                "popit_get_bubbles_info return default! ---" + std::string(letter) + "---");
        return nullptr;
    }
    if (popit_dome_count(it->second) == 0) {
        logging(log_error,
                "popit_get_bubbles_info: the layout of " + std::string(letter) + " holds no dome");
        return nullptr;
    }
    // Points into the table itself, so a later replace() of the same letter changes what the
    // caller sees; keep a copy to outlive that.
    return &it->second;
}

}  // namespace lt
