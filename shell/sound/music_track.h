#pragma once
// The controls of a music track as `cur_music` names it: a sound asset (its sound and every play
// of it) or the play of a streamed track. A track that is none, or an asset that never opened,
// is silent: it plays nothing and the controls do nothing.

#include "platform/audio/audio.h"
#include "shell/globals.h"

namespace lt {

struct Hooks;

SoundRef music_ref(const MusicRef& track);
bool music_playing(const MusicRef& track);
bool music_paused(const MusicRef& track);
void music_stop(const MusicRef& track);
void music_resume(const MusicRef& track);
// Fades the track's gain to `gain` over `ms` milliseconds.
void music_fade(const MusicRef& track, double gain, int ms);

// Fills the sound hooks the start-up and the room music call.
void fill_sound_hooks(Hooks& hooks);

}  // namespace lt
