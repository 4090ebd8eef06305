#include "shell/sound/fsnd.h"

#include <filesystem>

#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/sound/music_track.h"
#include "shell/sound/snd.h"
#include "shell/sound/voice_queue.h"
#include "shell/utils.h"

namespace lt {
namespace {

// The file of a line in a voice folder ("voice/<lang>/"), or empty when it is not there.
std::filesystem::path voice_file(const std::string& lang, const std::string& name) {
    const std::filesystem::path file = engine().asset("voice/" + lang + "/" + name);
    std::error_code ec;
    return !file.empty() && std::filesystem::is_regular_file(file, ec) ? file
                                                                       : std::filesystem::path();
}

// The entity whose event is running, if any.
Entity* caller() {
    const EventContext* ctx = engine().world().current_event();
    return ctx ? const_cast<Entity*>(ctx->entity) : nullptr;
}

void cancel_queues() {
    const Entity* self = caller();
    for (voice_queue* q : engine().world().all<voice_queue>())
        if (q != self) q->snd_ind = voice_queue::cancelled;
}

void stop_lines() {
    for (fsnd* line : engine().world().all<fsnd>())
        if (line->voice) engine().audio().stop(line->sound);
}

}  // namespace

void fsnd::on_user_event(int n) {
    if (n == 0) start();
}

void fsnd::start() {
    const std::string ext = std::filesystem::path(name).extension().string();
    const std::string file = ext.empty() ? name + ".ogg" : name;
    f_name = "voice/" + g().current_mod + "/" + file;
    dlog(name, ext, f_name);
    std::filesystem::path path = voice_file(g().current_mod, file);
    if (path.empty()) {
        f_name = "voice/en/" + file;
        path = voice_file("en", file);
    }
    if (path.empty()) {
        finish();
        return;
    }
    Audio& audio = engine().audio();
    stream = audio.open_stream(path);
    sound = audio.play(stream, false, 10);
    audio.set_gain(sound, g().sound);
    set_alarm(1, 1);
    is_set = true;
}

void fsnd::on_alarm(int n) {
    if (n == 0) {
        finish();
    } else if (n == 1) {
        // The music steps back under the line.
        const Globals& gl = g();
        if (gl.sound == 1 && music_playing(gl.cur_music)) {
            logging(log_debug, "music gain decrease");
            music_fade(gl.cur_music, 0.2 * gl.music, 100);
        }
    }
}

void fsnd::on_step() {
    if (!is_set) return;
    Audio& audio = engine().audio();
    const double pos = audio.position(sound);
    if (pos == pre_pos) {
        if (++kill >= 10) {
            audio.stop(sound);
            dlog("KIlll true");
            finish();
            return;
        }
    } else {
        pre_pos = pos;
        kill = 0;
    }
    if (pos > 0) {
        is_playing = true;
    } else if (is_playing) {
        // The line has ended or was stopped.
        audio.stop(sound);
        if (pd <= 0) {
            finish();
        } else {
            is_set = false;
            set_alarm(0, pd);
        }
    }
}

void fsnd::finish() {
    const EntityId target = cb_obj;
    const int event = cb_ev;
    destroy();
    if (event >= 0 && event < user_event_count) engine().world().perform_user(target, event);
}

void fsnd::on_destroy() {
    Audio& audio = engine().audio();
    audio.free_stream(stream);
    stream = {};
    // The music comes back once no other line is speaking.
    const Globals& gl = g();
    if (!music_playing(gl.cur_music)) return;
    for (const fsnd* other : world().all<fsnd>())
        if (other != this && audio.is_playing(other->sound)) return;
    music_fade(gl.cur_music, gl.music, 300);
}

EntityId snd_lfplay(std::string_view name, EntityId cb_obj, int cb_ev, int pd,
                    std::optional<int> in_queue) {
    if (!in_queue) cancel_queues();
    stop_lines();
    auto* line = ins_create<fsnd>(0, 0);
    line->name = std::string(name);
    line->cb_obj = cb_obj;
    line->cb_ev = cb_ev;
    line->pd = pd;
    const EntityId id = line->id();
    engine().world().perform(line, Event::user(0));
    return engine().world().get(id) ? id : EntityId{};
}

void snd_lfstop() {
    cancel_queues();
    stop_lines();
}

EntityId randomInsp(EntityId cb_obj, int cb_ev, int pd) {
    SoundLayer& layer = engine().service<SoundLayer>();
    const int n = layer.prev_insp ? static_cast<int>(irandom_range_except(5, 9, *layer.prev_insp))
                                  : static_cast<int>(engine().random().irandom_range(5, 9));
    layer.prev_insp = n;
    return snd_lfplay("inspiration_" + std::to_string(n), cb_obj, cb_ev, pd);
}

}  // namespace lt
