#pragma once
// The assemble game's controller: each word's slots, its scattered letters, the tutorial's
// demonstration and the hints, the praise, the character's hops, the pan to the next cloud with
// an interstitial every second word, the endless sky and the game's analytics ("word_clouds").

#include <string>
#include <vector>

#include "platform/engine/entity.h"

namespace lt {

class assemble_letter;
class assemble_letter_empty;

class assemble_control : public Entity {
    LT_ENTITY(assemble_control, Entity)

    bool tutorial = false;  // the first word's demonstration is due
    std::string current_word;
    int stage = 0;        // words finished
    int inter_every = 2;  // an interstitial after every second word
    int letters_placed = 0;
    bool start_report_pending = true;   // "2_start" not yet sent for this word
    bool exit_reported = false;         // the word's exit reports have gone out
    std::vector<EntityId> clouds;       // oldest first
    std::vector<EntityId> background;   // the two sky tiles, leftmost first
    std::vector<SpriteId> slot_images;  // this word's empty-slot pictures
    EntityId camera, character;

    void on_create() override;
    // 0: starts a word; 1: a letter has flown into its slot; 2: the praise has ended: the hops;
    // 3: the character has landed: the pan; 4: the camera has arrived: the next word;
    // 5: the demonstration has ended.
    void on_user_event(int n) override;
    // 1: scatters the letters; 2: the demonstration; 10: a hint.
    void on_alarm(int n) override;
    void on_step() override;
    void on_room_end() override;

    // The hint timer, `help_timer` seconds from now.
    void arm_hint();
    // The pan distance between two clouds: everything of word n lies n pans right.
    static constexpr double pan = 740;

private:
    void start_word();
    void scatter();
    void count_letter();
    void start_hops();
    void pan_on();
    void next_word();
    void end_demonstration();
    // The first free slot in word order and the nearest letter that belongs there.
    bool target(assemble_letter*& letter, assemble_letter_empty*& slot) const;
    void hint();
    void demonstrate();
};

// The room's controller, or null.
assemble_control* assemble_ctl();

}  // namespace lt
