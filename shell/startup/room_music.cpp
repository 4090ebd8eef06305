#include "shell/startup/room_music.h"

#include "shell/globals.h"
#include "shell/hooks.h"

namespace lt {

namespace {

std::int64_t play(const char* name) {
    return ask_hook(hooks().sound.snd, "sound.snd", -4, std::string(name), true, 1);
}

void stop(const MusicRef& track) {
    if (!track.none()) call_hook(hooks().sound.stop, "sound.stop", track);
}

}  // namespace

void room_music(std::string_view room) {
    Globals& gl = g();
    if (gl.music != 1) return;
    if (room == "rm_start" || room == "rm_free_res") {
        // The track is not changed.
    } else if (room == "rm_menu") {
        stop(gl.cur_music);
        play(menu_snd);
        gl.cur_music = {menu_snd};
    } else if (room == "rm_game_platformer") {
        stop(gl.cur_music);
        const std::int64_t handle = play(platformer_music);
        gl.cur_music = handle == -4 ? MusicRef{} : MusicRef{platformer_music, handle};
    } else if (gl.cur_music.name != actions_snd) {
        play(actions_snd);
        stop(gl.cur_music);
        gl.cur_music = {actions_snd};
    }
    if (gl.cur_music.none()) return;
    if (ask_hook(hooks().sound.is_paused, "sound.is_paused", false, gl.cur_music))
        call_hook(hooks().sound.resume, "sound.resume", gl.cur_music);
    call_hook(hooks().sound.fade, "sound.fade", gl.cur_music, static_cast<double>(gl.music), 100);
}

}  // namespace lt
