#pragma once
// Several voice lines in a row (`snd_qlfplay`): the queue plays its lines one after another and
// then performs its callback. A newer line outside the queue, or `snd_lfstop`, cancels it: its
// line in progress stops, and when that line calls back the queue removes itself and performs
// its callback all the same. Every queue calls back exactly once, unless its room ends first.

#include <string>
#include <vector>

#include "platform/engine/entity.h"

namespace lt {

class voice_queue : public Entity {
    LT_ENTITY(voice_queue, Entity)

    static constexpr int cancelled = 99999;

    std::vector<std::string> sounds;  // the lines' names
    int snd_cnt = 0;
    EntityId cb_obj;
    int cb_evt = 0;
    int snd_ind = 0;  // the line playing now; `cancelled` stops the queue

    // 0 starts the queue; 1 is its line's callback.
    void on_user_event(int n) override;
    void on_draw() override {}

private:
    void play_next();
    void finish();  // destroys the queue, then calls back
};

// Plays the lines in turn, then performs user event `cb_ev` of `cb_obj`.
void snd_qlfplay(EntityId cb_obj, int cb_ev, std::vector<std::string> names);

}  // namespace lt
