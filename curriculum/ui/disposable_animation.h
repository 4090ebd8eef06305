#pragma once
// A one-shot skeleton animation that removes itself: it plays the queued animations in turn and
// then finishes, calling back at once or, after `callback_delay` frames held on the last frame.
// The creator sets the fields and performs user event 0 (start); user event 1 finishes it early.

#include <deque>
#include <string>

#include "platform/engine/entity.h"

namespace lt {

class disposable_animation : public Entity {
    LT_ENTITY(disposable_animation, Entity)

    SpriteId sprite;                     // the skeleton to play; none
    std::deque<std::string> anim_names;  // played in turn; empty: the default animation once
    std::string skin_name;               // empty: keep the default skin
    EntityId callback_obj;               // none: no callback
    int callback_event = -1;
    int callback_delay = 0;  // frames held on the last frame before the callback

    void on_user_event(int n) override;
    void on_animation_end() override;
    void on_alarm(int n) override;

private:
    void start();
    bool play_next();
    void finish();
    void call_back();

    bool finished_ = false;
};

}  // namespace lt
