#pragma once
// The analytics entity (persistent, from start-up wave one): the time spent in the run and in each
// room, rooms entered and left, rooms seen for the first time on this install, and the ad counters
// that the ad adapters call.

#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/entity.h"

namespace lt {

class analytics : public Entity {
    LT_ENTITY(analytics, Entity)

    int _10sec_timer = 0;          // frames spent in the current room
    int minutes = 1;               // 1 + whole minutes since the entity was made
    int room_session_counter = 0;  // rooms entered in this run
    int user_flow_timer = 1;       // 1 + whole 10-second steps spent in the current room
    int bunner_time = 0;           // frames of visible banner towards the next minute
    int banner_minute = 0;         // minutes of visible banner in this run
    int inter_count = 0;           // interstitials shown in this run
    int banner_count = 0;          // banner showings in this run
    nlohmann::json discovered_struct;

    // ---- the ad counters ----
    void before_inter();
    void after_inter();
    void before_banner();
    void after_banner();
    // A banner impression.
    void show_banner_t();
    // A failed ad load: "inter" or "banner".
    void no_fill(const std::string& kind);

    void on_create() override;
    // 1: "session" every 10 seconds; 2: the minutes; 3: the room's 10-second steps.
    void on_alarm(int n) override;
    void on_step() override;
    void on_room_start() override;
    void on_room_end() override;
    void on_draw() override {}

private:
    bool banner_visible() const;
};

}  // namespace lt
