/*
 * Plays one fixed sound for each outcome of a drop.
 */
#include "infinite_games/assemble/drag_sounds.h"

#include "shell/sound/snd.h"

namespace lt {

void drag_success() {
    snd("btn_succes");
}

void drag_fail() {
    snd("btn_fail");
}

}  // namespace lt
