#pragma once
// The pop-it room's controller: board after board, each the layout of the next letter from a
// shuffled bag of all 26, with the scenery, the tutorial press, the hints, the praise, the
// interstitial after every third board and the room's analytics.

#include <string>
#include <vector>

#include "infinite_games/popit/popit_layout.h"
#include "platform/engine/entity.h"

namespace lt {

class popit_bubble;

class popit_control : public Entity {
    LT_ENTITY(popit_control, Entity)

    std::string current_letter = "a";  // the board's letter (not the global current letter)
    std::vector<std::string> bag;      // letters still to come, next first
    int iteration_number = 0;          // boards started
    int iterations_for_inter = 3;      // an interstitial after every this many boards
    PopitLetterLayout bubbles_pos;     // the board's layout
    int bubbles_max = 0;
    int bubbles_tapped = 0;                                   // domes whose pop has finished
    std::vector<std::vector<EntityId>> bubble_objects_array;  // the domes by part and index
    EntityId current_hint_bubble;
    bool tutorial = false;  // "tutor_popit": the hand pops the first dome of the first board
    EntityId help_snd;      // the last voice line it started (the intro or a hint)
    EntityId bg, carpet, toys, letter;  // the scenery, made at the first board

    void on_create() override;
    // 0 starts a board; 1 counts a finished pop; 2 stops the hint; 14 sets the hint timer;
    // 15 ends the board (after the praise).
    void on_user_event(int n) override;
    // 0 the praise; 1 the tutorial press; 10 the hint.
    void on_alarm(int n) override;
    void on_room_end() override;
    void on_draw() override {}

    bool board_complete() const { return bubbles_max > 0 && bubbles_tapped >= bubbles_max; }

private:
    void start_board();
    const PopitLetterLayout* draw_letter();
    std::string take_from_bag();
    void make_scenery();
    void count_pop();
    void stop_hint();
    void end_board();
};

// The first dome of the board that has not begun to pop (part order, then index order), or null.
popit_bubble* popit_first_dome_left();

}  // namespace lt
