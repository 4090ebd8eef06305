#pragma once
// The things on the road: the start and finish arches, cones, puddles, boxes, the loop, the
// ramps, mushrooms, brushwood and speed pads. The build sets each one's type and looks (user
// event 0); the rider sets it off when it reaches it (user event 15). Only skeletons animate: the
// arches, the loop and the ramps are still pictures.

#include <string>

#include "platform/engine/entity.h"

namespace lt {

// The base of every road object: its type, and its fading out once it has been used.
class race_object_on_road : public Entity {
    LT_ENTITY(race_object_on_road, Entity)

    std::string obstacle_type;
    bool fade = false;
    double fade_step = 0.1;  // opacity lost per frame while fading; removed at 0

    void on_step() override;
};

class race_obstacle : public race_object_on_road {
    LT_ENTITY(race_obstacle, race_object_on_road)

    std::string skin;          // empty unless the track gives one
    std::string picture_kind;  // "png" or "json"
    std::string hit_sound;     // played when the rider reaches it; none when empty
    EntityId companion;        // the start arch's back, the loop's second part

    // 0: sets up the looks of its type; 15: the rider has reached it.
    void on_user_event(int n) override;
    void on_animation_end() override;

private:
    void set_up();
    void reached();
    void play(const char* animation, bool loop = true);
    EntityId place_companion(SpriteId picture, double px, double py, double pdepth);
};

// A fire tube on the finish arch: a flame frozen on its first frame until the rider finishes.
class race_firetube : public Entity {
    LT_ENTITY(race_firetube, Entity)

    SpriteId tube;

    void on_create() override;
    // 0: lights the fire.
    void on_user_event(int n) override;
    void on_animation_end() override;
    void on_draw() override;
};

}  // namespace lt
