#include "shell/sound/voice_queue.h"

#include "platform/runtime/engine.h"
#include "shell/sound/fsnd.h"
#include "shell/utils.h"

namespace lt {

void voice_queue::on_user_event(int n) {
    if (n == 0) {
        snd_ind = 0;
        play_next();
    } else if (n == 1) {
        if (snd_ind != cancelled) ++snd_ind;
        play_next();
    }
}

void voice_queue::play_next() {
    if (snd_ind == cancelled || snd_ind >= snd_cnt ||
        snd_ind >= static_cast<int>(sounds.size())) {
        finish();
        return;
    }
    snd_lfplay(sounds[static_cast<std::size_t>(snd_ind)], id(), 1, 0, 1);
}

void voice_queue::finish() {
    const EntityId target = cb_obj;
    const int event = cb_evt;
    destroy();
    if (event >= 0 && event < user_event_count) world().perform_user(target, event);
}

void snd_qlfplay(EntityId cb_obj, int cb_ev, std::vector<std::string> names) {
    auto* q = ins_create<voice_queue>(0, 0);
    q->snd_cnt = static_cast<int>(names.size());
    q->sounds = std::move(names);
    q->cb_obj = cb_obj;
    q->cb_evt = cb_ev;
    engine().world().perform(q, Event::user(0));
}

}  // namespace lt
