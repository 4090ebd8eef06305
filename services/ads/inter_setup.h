#pragma once
// The interstitial curtain (persistent): keeps the game room alive, moves to the empty room
// rm_inter, covers the screen with a blurred picture of the game and the letters splash, asks for
// the interstitial once the screen is covered, and comes back to the same room with every entity
// as it was, where it performs the caller's callback. It returns at the ad's first close or show
// report, or 1 second after asking when none comes; when no cover report comes at all (a splash
// that was already running) it returns after a time-out of its own. Audio is paused from the
// start until the return.

#include <string>

#include "platform/engine/entity.h"

namespace lt {

class inter_setup : public Entity {
    LT_ENTITY(inter_setup, Entity)

    EntityId callback_obj;  // whose user event runs after the return; none
    int callback_event = -1;
    SpriteId screenshot;    // the picture of the game screen taken at the start
    std::string prev_room;  // the kept room to return to

    void on_create() override;
    // 0 starts; 1 the screen is covered; 2 returns.
    void on_user_event(int n) override;
    void on_room_start() override;
    // 0: no report within 1 second of asking; 1: the whole road took too long.
    void on_alarm(int n) override;
    void on_async(const Message& m) override;
    void on_draw() override {}
};

inline constexpr const char* rm_inter = "rm_inter";
// The longest road from the start to the return: a "Level done!" phase (2 s), the letters up to
// the cover (31 frames) and the wait for the ad (1 s), with room to spare.
inline constexpr int inter_setup_road_frames = 4 * 60;

}  // namespace lt
