/*
 * Steps a separate counter for jumps and for landings, both kept in one engine service, so the two
 * rotations do not disturb each other.
 */
#include "letter_games/props/character_sfx.h"

#include <string>

#include "shell/sound/snd.h"

namespace lt {

namespace {

PlayId play_next(const char* prefix, int& counter) {
    // The result stays in 1..3: a fresh counter of 0 gives 1, then 2 and 3, and 3 % 3 + 1 gives 1
    // again.
    counter = counter % 3 + 1;
    return snd(std::string(prefix) + std::to_string(counter));
}

}  // namespace

PlayId jump_sfx() { return play_next("na_write_1_", engine().service<CharacterSfx>().jumps); }

PlayId landing_sfx() {
    return play_next("na_write_3_", engine().service<CharacterSfx>().landings);
}

}  // namespace lt
