#pragma once
// The toilet cabin: a back picture with a door skeleton in front that opens and closes. The
// creator sets `scale` (and the animation speed) and performs user event 0 (build); user event 1
// closes the door when it stands open, user event 2 opens it when it stands closed; any other
// request, one during a movement too, is ignored. A caller that wants to know when the door has
// moved sets `callback_obj` / `callback_event` first: the pair is cleared, then performed, at the
// end of the next movement.

#include <string>

#include "platform/engine/entity.h"

namespace lt {

class toilet : public Entity {
    LT_ENTITY(toilet, Entity)

    static constexpr const char* anim_open = "idle_1";
    static constexpr const char* anim_closed = "idle_2";
    static constexpr const char* anim_closing = "action_1";
    static constexpr const char* anim_opening = "action_2";

    std::string start_anim = anim_open;  // the state it is built in
    double scale = 1;
    double open_depth = 0;   // its depth at creation
    double close_depth = 0;  // in front of a runner standing inside
    EntityId callback_obj;
    int callback_event = -1;
    double disp_x = -1, disp_y = -34;  // the door's offset from the build point, times the scale
    EntityId back;                     // the `g_background` showing the cabin's back

    void on_create() override;
    void on_user_event(int n) override;
    void on_animation_end() override;
    void on_destroy() override;

    // The door's animation now; empty before the build.
    std::string door_animation() const;

private:
    void build();
    void play(const char* animation, bool loop);
};

}  // namespace lt
