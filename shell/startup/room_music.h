#pragma once

#include <string_view>

#include "shell/sound/snd.h"

namespace lt {

// The music at a room start, while the music switch is on: the menu restarts its track at every
// entry, the platformer starts its own stream, every other room keeps (or starts) the action
// track; rm_start and rm_free_res change nothing. Then a paused track resumes and fades to
// `music`. The sound itself goes through hooks().sound.
void room_music(std::string_view room);

}  // namespace lt
