#pragma once
// Voice lines: one `fsnd` per line, played from "voice/<language>/" or else "voice/en/". A line
// runs even while the voice switch `sound` is 0 (silent then) and performs its callback exactly
// once: after its post-delay when it ends or is stopped (by a newer line, `snd_lfstop` or the
// voice switch), at once when its file is missing, and after 10 steps when its play position does
// not move. Only its room's end drops it without a callback. While `sound` is 1 the music is
// lowered to a fifth under a line and restored after it.

#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/audio.h"
#include "platform/engine/entity.h"

namespace lt {

class fsnd : public Entity {
    LT_ENTITY(fsnd, Entity)

    std::string name;    // the line's name; ".ogg" is added when it has no extension
    std::string f_name;  // the resolved file
    EntityId cb_obj;     // callback: user event cb_ev of cb_obj
    int cb_ev = 0;
    int pd = 0;  // frames between the end of the line and its callback
    SoundId stream;
    PlayId sound;
    bool is_set = false;      // the line is being watched
    bool is_playing = false;  // the play position has been above 0
    double pre_pos = 0;       // the last play position
    int kill = 0;             // steps the position has not moved
    bool voice = true;

    void on_user_event(int n) override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_destroy() override;
    void on_room_end() override { destroy(); }
    void on_draw() override {}

private:
    void start();
    void finish();  // destroys the line, then calls back
};

// Plays a voice line; the line, or none when it has already ended (no file). Unless `in_queue`
// (a voice queue's own lines) every other voice queue is cancelled; every playing line is stopped
// and calls back by the rules above.
EntityId snd_lfplay(std::string_view name, EntityId cb_obj = {}, int cb_ev = 0, int pd = 0,
                    std::optional<int> in_queue = std::nullopt);

// Cancels every voice queue except the caller and stops every voice line.
void snd_lfstop();

// A praise line "inspiration_5" .. "inspiration_9", never the same number twice in a row.
EntityId randomInsp(EntityId cb_obj = {}, int cb_ev = -1, int pd = 0);

}  // namespace lt
