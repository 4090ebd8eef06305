#pragma once
// Beside the road: the signs, the birds in the trees that the horn scares away, and the animals
// riding along that wake up and call out as the camera comes near.

#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/engine/entity.h"

namespace lt {

class race_sign : public Entity {
    LT_ENTITY(race_sign, Entity)

    std::string sign_type;  // none until the build sets it

    // 0: sets up from its type; removes itself without one or without its picture.
    void on_user_event(int n) override;
};

class race_bird : public Entity {
    LT_ENTITY(race_bird, Entity)

    std::string skin = "red";
    bool flying = false;     // flying off: the hiding by distance leaves it alone
    bool play_sound = true;  // the fly-off sound is still to play (only the horn's first bird)

    // 0: sets up from its skin; 1: flies off when visible and not flying yet.
    void on_user_event(int n) override;
    void on_animation_end() override;

private:
    std::string fly_animation() const { return skin == "pigeon" ? "action_pigeon" : "action"; }
};

class race_creature : public Entity {
    LT_ENTITY(race_creature, Entity)

    std::string creature_type;
    double sound_frame = 89;          // the animation frame its call comes at
    std::vector<std::string> sounds;  // played in turn
    int last_sound = -1;              // index of the last one played
    int interval = 1;                 // plays at every n-th pass of the sound frame
    int passes = 0;
    bool can_sound = false;  // near enough to the camera
    PlayId playing;
    double sound_range_low = -550, sound_range_high = 470;  // of x minus the camera's x

    void on_create() override;
    // 0: sets up from its type; 1: wakes up (visible and animated).
    void on_user_event(int n) override;
    void on_step() override;
};

}  // namespace lt
