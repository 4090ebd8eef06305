#pragma once
// The platformer room's controller (made by the room's set-up): builds each round's scene (the
// background tiles, the runner, the word plate, the scrolling camera), lays out the platform
// patterns with the round's letter and the word pictures, puts the letter on the ground after two
// missed patterns, counts the letters, runs the finish into the toilet cabin and ends the round:
// the letter round goes on to the next letter, the endless game rebuilds the scene in place.
// The first play runs a tutorial: one item platform, jumped onto by the hint hand.

#include <array>
#include <string>
#include <vector>

#include "letter_games/platformer/platformer_patterns.h"
#include "platform/engine/entity.h"

namespace lt {

class platformer_character;

class platformer_control : public Entity {
    LT_ENTITY(platformer_control, Entity)

    static constexpr int ev_round_start = 0, ev_next_attempt = 1, ev_ground_letter = 2,
                         ev_letter_counted = 3, ev_finish_run = 4, ev_door_closed = 5,
                         ev_round_end = 6, ev_item_counted = 7;
    static constexpr int max_stages = 3;                // letters to collect in a round
    static constexpr int max_letter_pick_attempts = 2;  // patterns laid for one letter
    static constexpr double runner_x = 225;             // the runner's place on the screen
    static constexpr double item_offset = -50;  // letters and items stand above their platform

    struct Item {
        std::string word;
        SpriteId image;
    };

    bool infinite = false;        // the endless game
    bool tutorial = false;        // "tutor_platformer": the first-play demonstration is due
    std::string current_letter;   // the round's letter
    int stage = 0;                // letters collected in this round
    int letter_pick_attempts = 0; // patterns laid for the letter now sought
    int iteration = 0;            // endless rounds finished in this room
    double char_y = 0;            // the ground line: the runner's feet on the ground
    std::array<double, 3> platform_y{};  // the three floor lines, 130 apart above the ground
    // The camera's centre x, centre y and visible width, copied every step.
    std::array<double, 3> cam_pos{};
    std::vector<Item> item_list;  // the letter's three words
    std::vector<Item> item_bag;   // not laid out since the last refill
    std::vector<int> pattern_bag;  // indices into platform_patterns(), across endless rounds
    std::vector<EntityId> background_list;  // the two tiles, leftmost first
    SpriteId background_image, letter_image;
    EntityId input_layer;

    void on_create() override;
    void on_user_event(int n) override;
    void on_step() override;
    void on_draw() override;
    // Desktop builds: the platform pattern tool's keys.
    void on_key_press(int key) override;
    void on_room_end() override;
    void on_destroy() override;

    // The camera's right edge as copied at the last step.
    double camera_right() const { return cam_pos[0] + cam_pos[2] / 2; }
    double camera_left() const { return cam_pos[0] - cam_pos[2] / 2; }

private:
    void start_round();
    void next_attempt();
    void lay_out_tutorial();
    void lay_out_pattern(const PlatformPattern& pattern);
    void ground_letter();
    void count_letter();
    void finish_run();
    void end_round();
    // Removes the round's scene and art (an endless round's end).
    void clear_scene();
    void count_item();
    // Ends the tutorial; `done` (its item picked) clears the setting for good.
    void end_tutorial(bool done);
    void cull();
    void wrap_background();

    void make_plate();
    void make_camera();
    EntityId make_letter(double lx, double ly, int floor);
    void make_item(double ix, double iy, int floor);
    void reset_cam_pos();

    std::array<EntityId, 2> plate_caps_;  // the plate's left and right ends
};

// The room's controller, or null.
platformer_control* platformer_ctl();
// The platformer runs endlessly now (its controller says so).
bool is_endless_platformer();
// Reports ("jumps", values...) in the endless game and ("letter_<letter>", "jumps", values...) in
// the letter round, <letter> the round's own: its end reports go out after the round has made
// the next letter current.
void send_jumps_event(const std::vector<std::string>& values);

}  // namespace lt
