#include "shell/sound/snd_stream.h"

#include "platform/runtime/engine.h"
#include "shell/globals.h"

namespace lt {

PlayId snd_stream::start(const std::filesystem::path& file, std::string_view name, bool loop,
                         int priority) {
    Audio& audio = engine().audio();
    sn_id = std::string(name);
    stream = audio.open_stream(file);
    sound = audio.play(stream, loop, priority);
    if (!sound) destroy();
    return sound;
}

void snd_stream::on_step() {
    if (engine().audio().is_playing(sound)) {
        np_cnt = 10;
        return;
    }
    if (--np_cnt > 0) return;
    destroy();
}

void snd_stream::on_destroy() {
    release();
}

void snd_stream::release() {
    if (!stream) return;
    engine().audio().free_stream(stream);
    stream = {};
    MusicRef& music = g().cur_music;
    if (!music.none() && music.handle == sound.value) music = {};
}

}  // namespace lt
