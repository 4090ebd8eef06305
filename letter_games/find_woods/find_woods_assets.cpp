#include "letter_games/find_woods/find_woods_assets.h"

#include <algorithm>
#include <string>

#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/rooms/sprite_cache.h"

namespace lt {

const char* woods_entity_of(std::string_view letter) {
    const auto& order = g().letters_order;
    const auto at = std::find(order.begin(), order.end(), letter);
    if (at == order.end()) {
        logging(log_error,
                "find the letter: not a letter of the teaching order: " + std::string(letter));
        return woods_bugs;
    }
    return (at - order.begin()) % 2 == 0 ? woods_bugs : woods_baloons;
}

const char* get_woods_entity() {
    return woods_entity_of(g().current_letter);
}

namespace {

bool is_bugs(std::string_view kind) {
    return kind == woods_bugs;
}

}  // namespace

SpriteId load_woods_letter(std::string_view letter) {
    const std::string l(letter);
    return load_sprite("spr_wood_" + l, "games/find_woods/letters/" + l + ".png");
}

SpriteId load_woods_background(std::string_view kind) {
    return load_sprite("spr_woods_bg", is_bugs(kind) ? "games/find_woods/bg_bugs.png"
                                                     : "games/find_woods/bg_balloons.png");
}

SpriteId load_woods_entity(std::string_view kind) {
    return load_sprite("spr_woods_entity", is_bugs(kind) ? "games/find_woods/bugs.json"
                                                         : "games/find_woods/baloons.json");
}

SpriteId load_woods_glow() {
    return load_sprite("spr_wood_show", "games/find_woods/glow.json");
}

}  // namespace lt
