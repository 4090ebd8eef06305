/*
 * Loads one letter's layout into editor domes, adds to them on key presses and turns them back
 * into a layout when it is saved. While editing, the domes themselves hold the current state, and
 * `bubbles` keeps only what was loaded. Changing the letter goes through user event 1, which drops
 * the present domes without writing them, so edits must be saved first.
 */
#include "devtools/popit_editor/popit_debug_control.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "devtools/desktop/dev_mouse.h"
#include "devtools/desktop/text_prompt.h"
#include "devtools/popit_editor/popit_debug_bubble.h"
#include "infinite_games/popit/popit_bubbles_info.h"
#include "infinite_games/popit/popit_layout_reader.h"
#include "infinite_games/popit/popit_layout_writer.h"
#include "infinite_games/popit/popit_letter.h"
#include "platform/input/input.h"
#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/logging.h"

namespace lt {

void popit_debug_control::on_create() {
    // Esc is the desktop's back key: the editor takes it before the home button does.
    track_back_key = true;
    depth = std::min(depth, g().btnhome_pos[2] - 1);
    on_user_event(0);
}

void popit_debug_control::on_user_event(int n) {
    // Event 1 clears the domes and then goes on as event 0. Event 0 alone removes nothing, so
    // sending it again would put a second set of domes over the first.
    if (n == 1) {
        for (popit_debug_bubble* d : world().all<popit_debug_bubble>()) d->destroy();
        n = 0;
    }
    if (n != 0) return;
    if (popit_letter* l = world().first<popit_letter>()) {
        l->my_letter = current_letter;
        world().perform(l, Event::user(0));
    }
    const PopitLetterLayout* found = popit_get_bubbles_info(current_letter);
    // A letter without a layout gives an empty one, so it is logged and the editor opens with no
    // domes for it.
    bubbles = found ? *found : PopitLetterLayout{};
    if (!found) logging(log_error, "popit editor: no layout for " + current_letter);
    for (std::size_t p = 0; p < bubbles.size(); ++p)
        for (std::size_t i = 0; i < bubbles[p].size(); ++i) {
            const PopitDome& dome = bubbles[p][i];
            auto* d = world().create<popit_debug_bubble>(dome.x, dome.y, -1);
            d->my_part = static_cast<int>(p);
            d->my_nodes = dome.nodes;
            // The place in the list becomes the index, which is what the numbers in `nodes` refer
            // to.
            d->ind = static_cast<int>(i);
            world().perform(d, Event::user(0));
        }
}

void popit_debug_control::on_key_press(int key) {
    if (key == keys::home) {
        write_layout();
    } else if (key == keys::keypad_plus) {
        const auto [mx, my] = mouse_room();
        auto* d = world().create<popit_debug_bubble>(mx, my, -100);
        // The part is set before event 1, because that event picks the next free index within it.
        d->my_part = current_part;
        world().perform(d, Event::user(1));
        logging(log_debug, " + pressed");
    } else if (key == keys::character('1') || key == keys::character('2')) {
        current_part = key == keys::character('1') ? 0 : 1;
    } else if (key == keys::down) {
        // The callback keeps the id instead of a pointer and looks the editor up again, since it
        // may be gone by the time the answer comes.
        const EntityId me = id();
        text_prompt("what letter?", "a", [me](const std::string& answer) {
            auto* editor = engine().world().get<popit_debug_control>(me);
            if (editor == nullptr) return;
            editor->current_letter = answer;
            engine().world().perform(editor, Event::user(1));
        });
    }
}

void popit_debug_control::on_back_key() {
    popit_debug_deselect_all();
}

PopitLetterLayout popit_debug_control::layout() const {
    // Starting at 0 yields one empty part even with no domes. Parts without domes below the
    // highest stay as empty lists: domes in 0 and 2 give three parts.
    int highest = 0;
    for (const popit_debug_bubble* d : world().all<popit_debug_bubble>())
        highest = std::max(highest, d->my_part);
    PopitLetterLayout out(static_cast<std::size_t>(highest + 1));
    for (int p = 0; p <= highest; ++p) {
        std::vector<popit_debug_bubble*> domes = popit_debug_part(p);
        // The written format holds no index, only the order, so the domes must be sorted for each
        // link to point at the same dome after loading.
        std::sort(domes.begin(), domes.end(),
                  [](const popit_debug_bubble* a, const popit_debug_bubble* b) {
                      return a->ind < b->ind;
                  });
        for (const popit_debug_bubble* d : domes)
            out[static_cast<std::size_t>(p)].push_back({static_cast<int>(std::lround(d->x)),
                                                        static_cast<int>(std::lround(d->y)),
                                                        d->my_nodes});
    }
    return out;
}

bool popit_debug_control::write_layout() {
    PopitLayoutTable& table = engine().service<PopitLayoutTable>();
    // The project keeps the file at the same path as the asset folder. Its own entries are the
    // base (earlier edits not yet generated into the assets stay); a file that does not read is
    // never overwritten.
    const std::filesystem::path file = g().project_directory / popit_layouts_asset;
    // The run's table is the base only when the project file cannot be opened.
    PopitLayouts all = table.layouts();
    std::string error;
    if (std::ifstream in{file, std::ios::binary}) {
        std::ostringstream text;
        text << in.rdbuf();
        PopitLayoutRead read = read_popit_layouts(text.str());
        if (!read.layouts) {
            logging(log_error, "popit editor: " + file.string() + " is refused (" + read.error +
                                   "); nothing is written");
            return false;
        }
        all = std::move(*read.layouts);
    }
    all[current_letter] = layout();
    if (!save_popit_layouts(file, all, &error)) {
        logging(log_error,
                "popit editor: the layout of " + current_letter + " is not written: " + error);
        return false;
    }
    // The table changes only after the save succeeded, so a failed write leaves the running game's
    // layout as it was.
    table.replace(current_letter, all[current_letter]);
    logging(log_info, "popit editor: wrote the layout of " + current_letter);
    return true;
}

}  // namespace lt
