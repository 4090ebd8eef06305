#pragma once
// The tracing character: drops in, jumps onto the letter and walks each stroke in turn while the
// child's finger leads it the right way (the touch proxy `tracing_mask` forwards its touches);
// gives hints when the child is idle and demonstrates the first stroke in the tutorial. A second
// character, made after the last stroke, plays the close-up.

#include <map>
#include <string>
#include <vector>

#include "letter_games/tracing/stroke_tables.h"
#include "shell/touch/mt_obj.h"

namespace lt {

class tracing_character : public mtObj {
    LT_ENTITY(tracing_character, mtObj)

    std::string start_action = "action_jump_down";
    double path_auto_end_pos = 0.85;  // from here on the character finishes a stroke alone
    PathRef character_path;           // the stroke in play (samples, straight), or none
    WalkList trigger_data;            // walk animations of that stroke
    int current_element = 0;          // strokes started; the one in play has index one less
    bool can_go_to_symbol = false;    // the strokes exist
    double start_dragging_x = 0, start_dragging_y = 0;  // touch position at the press
    std::vector<std::string> help_sounds;
    int help_sound_index = 0;
    bool help_tracing = false;  // the tutorial demonstration runs
    int try_self_counter = 0;   // strokes started after the first
    int current_item_number = 0;  // the next item to collect on the stroke
    PathRef path_down, path_go_to_symbol, path_blackout;
    EntityId mask;       // the touch proxy
    EntityId demo_hand;  // the tutorial demonstration's hint hand
    std::map<std::string, std::string, std::less<>> idle_actions{
        {std::string(walk_full_face), "idle1"},
        {std::string(walk_back), "idle_back"},
        {std::string(walk_right), "idle_right"},
        {std::string(walk_left), "idle_left"}};

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_animation_end() override;
    void on_path_end() override;
    // 0: the tutorial demonstration.
    void on_user_event(int n) override;
    void on_left_press() override;
    void on_global_release() override;
    void on_destroy() override;

    // The touch handling, shared with the mask: a press at (x, y) and the end of that touch.
    void press(double px, double py);
    void release();
    // The close-up after the last stroke (the second character).
    void start_close_up();

    // The fraction of the stroke in play reached; 0 without one.
    double stroke_fraction() const;
    // The stroke in play is being followed now.
    bool on_stroke() const { return character_path && path() == character_path; }
    // The position of the touch that holds the character (or its mask).
    std::pair<double, double> pointer() const;

private:
    bool close_up_ = false;  // the close-up copy
    PathRef followed_;       // the path last started, to tell which one ended
    void follow(PathRef p, double speed);
    void play(std::string_view animation, bool loop = false);
    std::string animation() const;

    void land_on_letter();
    void start_stroke();
    void end_stroke();
    void after_jump_up();
    void finish_tracing();
    void build_stroke_path(int index);

    // Stroke following, each frame in this order.
    void walk_animation();
    void demonstration_step();
    void drag_rule();
    void stop_rule();
    void hint();
    void set_touch(bool on);
};

tracing_character* tracing_walker();

}  // namespace lt
