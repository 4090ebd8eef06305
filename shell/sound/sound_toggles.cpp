#include "shell/sound/sound_toggles.h"

#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/hooks.h"
#include "shell/settings/settings.h"
#include "shell/sound/fsnd.h"
#include "shell/sound/music_track.h"
#include "shell/sound/snd.h"
#include "shell/touch/btn.h"

namespace lt {
namespace {

// A button that flipped a switch shows its icon whole when on, at half opacity when off.
void dim_icon(Entity* caller, int on) {
    if (caller && caller->is<btn>()) static_cast<btn*>(caller)->spr_disp.alpha = on == 1 ? 1 : 0.5;
}

void report(const char* what, int on) {
    call_hook(hooks().ez_send_event, "ez_send_event", std::string("settings"),
              std::vector<std::string>{what, on == 1 ? "on" : "off"});
}

}  // namespace

void toggle_music(Entity* caller) {
    Globals& gl = g();
    gl.music = 1 - gl.music;
    set_setting();
    dim_icon(caller, gl.music);
    if (gl.music == 1) {
        const MusicRef track{engine().world().room() == "rm_menu" ? menu_snd : actions_snd};
        if (!music_playing(track)) snd(track.name, true, 1);
        // A streamed track that gives way would otherwise loop on with no holder in charge.
        if (gl.cur_music != track && gl.cur_music.handle != -4) music_stop(gl.cur_music);
        gl.cur_music = track;
    }
    for (const char* name : {menu_snd, actions_snd}) music_fade(MusicRef{name}, gl.music, 300);
    if (gl.cur_music.handle != -4) music_fade(gl.cur_music, gl.music, 300);
    report("music", gl.music);
}

void toggle_sound(Entity* caller) {
    Globals& gl = g();
    gl.sound = 1 - gl.sound;
    dim_icon(caller, gl.sound);
    set_setting();
    if (gl.sound == 0) snd_lfstop();
    report("sound", gl.sound);
}

}  // namespace lt
