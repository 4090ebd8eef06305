#pragma once
// The rider: it stands on its island, shows the next word's bubble and walks across each bridge
// once its gap is filled, the view panning with it; after the third bridge it celebrates and the
// round ends.
//
// Events: user event 0 (walk the bridge being built), 1 (show the next word's bubble), 2 (the
// splash's cover callback in endless mode), path end, animation end.

#include "platform/audio/audio.h"
#include "platform/engine/entity.h"

namespace lt {

// Where the rider stands on the first island; its feet on every island.
inline constexpr double bridge_rider_x = 90, bridge_rider_y = 480;

class bridge_character : public Entity {
    LT_ENTITY(bridge_character, Entity)

    PathRef walk_path;          // the walk across the bridge in progress, or none
    bool camera_moved = false;  // the view has been panned for this walk
    PlayId walk_sound;

    void on_create() override;
    void on_step() override;
    void on_user_event(int n) override;
    void on_path_end() override;
    void on_animation_end() override;
    void on_destroy() override;

private:
    void walk();
    void show_bubble();
    void pan_camera();
    void end_round();
    void stop_walk_sound();
};

// The room's rider, or null.
bridge_character* bridge_rider();

}  // namespace lt
