#pragma once
// The back-arrow transition: the letters animation covers the screen, an interstitial (or the
// in-house promo) may show while it is covered, and then it plays on over the main menu.
// Persistent, so it lives through the room change it starts.

#include "platform/engine/entity.h"

namespace lt {

class win_end : public Entity {
    LT_ENTITY(win_end, Entity)

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    // User event 1 goes on to the main menu (once).
    void on_user_event(int n) override;
    void on_animation_end() override;
    void on_destroy() override;

private:
    void hold_covered();
    SpriteId letters_;   // its own skeleton, so no freeing of run-time art takes it
    bool held_ = false;  // it has reached the covering frame
    bool gone_on_ = false;
};

inline constexpr int win_end_hold_frame = 30;
inline constexpr int win_end_resume_frame = 40;

}  // namespace lt
