#pragma once
// The replay point: after the close-up it runs along each stroke's curve in turn, revealing the
// strokes afresh, and then the letter round goes on.

#include "platform/engine/entity.h"

namespace lt {

class tracing_replay : public Entity {
    LT_ENTITY(tracing_replay, Entity)

    PathRef replay_path;
    int current_index = 0;  // the next stroke; the one replayed now is one less

    void on_create() override;
    // 0: replays the next stroke, or ends the game when none is left.
    void on_user_event(int n) override;
    void on_path_end() override;
    void on_draw() override {}

    // Room units a frame: speed 40 through points of factor 40 %.
    static constexpr double speed = 40, point_speed = 40;
};

}  // namespace lt
