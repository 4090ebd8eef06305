#pragma once
// The bath's controller: the scene, the round's target letter, the bubbles it sends up (letters
// and toys in turn), the tutorial and the hints, the end of the round and the room's analytics
// ("soap_bubbles"). Each round ends by entering the room again.

#include <string>
#include <vector>

#include "platform/engine/entity.h"

namespace lt {

class bath_item;

class bath_controller : public Entity {
    LT_ENTITY(bath_controller, Entity)

    std::string true_symbol;               // the round's target letter
    bool tutorial = false;                 // "tutor_bath" is due
    bool last_true_letter_missed = false;  // the last target bubble escaped
    std::vector<std::string> items_name;   // the toys
    std::vector<std::string> used_items;   // the toy bag: the toys not drawn yet
    int spawn_bubble_delay = 0;            // frames to the spawn after the next
    int items_counter = 0;                 // spawns so far: even ones carry a letter
    int letters_counter = 0;               // letter spawns since the last target
    int soap_counter = 0;                  // targets popped
    int soap_max = 3;
    double character_x = 255, character_y = 510;
    EntityId calling_bubble;  // the target bubble that has just come up (user event 2)
    EntityId character, soap;

    static constexpr double depth_bg = 0, depth_character = -200, depth_foam = -201,
                            depth_item = -400, depth_bubble = -400, depth_shelf = -6;
    // Above the shelf it stands on and everything in the room, as the character's own soap is
    // drawn when it takes the soap down at the end.
    static constexpr double depth_soap = -1000;

    void on_create() override;
    // 0: the spawn timer.
    void on_alarm(int n) override;
    // 0: sends up one bubble; 1: the intro voice has ended; 2: a target bubble has come up;
    // 3: the tutorial is over; 4: the end of the round; 5: the round again.
    void on_user_event(int n) override;
    void on_room_end() override;
    void on_destroy() override;

    // A target bubble has been popped: counts it, sends foam to the soap, stops at the third.
    void target_popped(const bath_item& item);

private:
    void spawn_bubble();
    std::string draw_letter();
    std::string draw_toy();
    void intro_over();
    void target_up();
    void end_round();
};

// The room's controller, or null.
bath_controller* bath_ctl();

}  // namespace lt
