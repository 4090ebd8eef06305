#pragma once
// The two rotating sound effects of the character games: each call of `jump_sfx` plays the next
// of "na_write_1_1" .. "na_write_1_3", each call of `landing_sfx` the next of "na_write_3_1" ..
// "na_write_3_3", starting again after the third. The counters run for the whole run of the app.

#include "platform/audio/audio.h"
#include "platform/runtime/engine.h"

namespace lt {

class CharacterSfx : public EngineService {
public:
    explicit CharacterSfx(Engine&) {}
    int jumps = 0;     // calls of jump_sfx so far
    int landings = 0;  // calls of landing_sfx so far
};

// Each plays through `snd` and returns what `snd` returned.
PlayId jump_sfx();
PlayId landing_sfx();

}  // namespace lt
