#include "shell/sound/music_track.h"

#include "platform/runtime/engine.h"
#include "shell/hooks.h"
#include "shell/sound/snd.h"

namespace lt {

SoundRef music_ref(const MusicRef& track) {
    if (track.none()) return {};
    if (track.handle != -4) return PlayId{track.handle};
    return engine().service<SoundLayer>().find_asset(track.name);
}

bool music_playing(const MusicRef& track) {
    const SoundRef ref = music_ref(track);
    return ref.valid() && engine().audio().is_playing(ref);
}

bool music_paused(const MusicRef& track) {
    const SoundRef ref = music_ref(track);
    return ref.valid() && engine().audio().is_paused(ref);
}

void music_stop(const MusicRef& track) {
    if (const SoundRef ref = music_ref(track); ref.valid()) engine().audio().stop(ref);
}

void music_resume(const MusicRef& track) {
    if (const SoundRef ref = music_ref(track); ref.valid()) engine().audio().resume(ref);
}

void music_fade(const MusicRef& track, double gain, int ms) {
    if (const SoundRef ref = music_ref(track); ref.valid())
        engine().audio().set_gain(ref, gain, ms);
}

void fill_sound_hooks(Hooks& hooks) {
    SoundHooks& s = hooks.sound;
    s.snd = [](const std::string& name, bool loop, int priority) -> std::int64_t {
        const PlayId play = snd(name, loop, priority);
        return play ? play.value : -4;
    };
    s.stop = music_stop;
    s.is_paused = music_paused;
    s.resume = music_resume;
    s.fade = music_fade;
}

}  // namespace lt
