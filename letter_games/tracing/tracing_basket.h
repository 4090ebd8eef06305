#pragma once
// The basket at the left that fills up stroke by stroke, then leaves; its trips to the edges of
// the screen drive the end sequence (the veil falls when it has left on the left, lifts when it
// has left on the right after the close-up).

#include <string_view>

#include "platform/engine/entity.h"

namespace lt {

class tracing_basket : public Entity {
    LT_ENTITY(tracing_basket, Entity)

    PathRef path;

    void on_create() override;
    void on_animation_end() override;
    void on_path_end() override;

    // Slides along a straight path from where it stands to (x, y) at `speed` units a frame.
    void slide_to(double tx, double ty, double speed);
    // Stroke `n` done: "action_<n>" with a glow.
    void stroke_done(int n);
};

}  // namespace lt
