#pragma once
// The find-the-letter room's controller (placed in the room's layout): the background, the crowd
// of balloons or insects placed over the three letters, the count of taps and the end once more
// than 70 % are gone, the idle hints, the tutorial's two demonstration taps and the room's
// analytics.

#include <string>
#include <vector>

#include "platform/engine/entity.h"

namespace lt {

class wood_controller : public Entity {
    LT_ENTITY(wood_controller, Entity)

    static constexpr int ev_tap_counted = 1, ev_hint = 2, ev_tutorial = 3, ev_end = 4;
    static constexpr int alarm_end = 0, alarm_end_silent = 1, alarm_hint = 10;
    static constexpr int spawn_attempts = 35;
    static constexpr int spawn_redraws = 15;
    static constexpr double spawn_spacing = 50;  // no two entities this close (or closer)
    static constexpr double finish_share = 0.7;  // taps past this share of the crowd end the game

    double tutorial = 0;         // "tutor_woods" of the settings: due above 0.5
    int tutorial_auto_taps = 0;  // the tutorial hand's demonstration taps: 0, or 2
    std::string entity;          // the kind: "bugs" or "baloons"
    std::string symbol_name;     // the letter
    SpriteId spr_wood;
    double spr_wood_width = 0, spr_wood_height = 0;
    std::vector<std::string> help_sounds_array;  // the hints' voices, in turn
    int help_sound_index = 0;
    SpriteId spr_bg, spr_entity;
    double entity_width = 0, entity_height = 0;  // the placement box of one entity
    // The placement area.
    double rect_width = 900, rect_height = 430, rect_x = 62, rect_y = 145;
    double depth_wood = -1, depth_entity = -2;
    int total_entities = 0;  // placed
    int total_clicked = 0;   // counted taps
    bool finding_finished = false;

    void on_create() override;
    void on_alarm(int n) override;
    void on_user_event(int n) override;
    void on_draw() override;
    void on_room_end() override;
    void on_destroy() override;

private:
    void place_entities();
    void count_tap();
    void hint();
    void tutorial_step();
    void start_end();
    void finish();
    void arm_hint_timer();
    void set_untapped_touch(bool on);
    bool tutorial_due() const { return tutorial > 0.5; }
};

// The room's controller, or null.
wood_controller* wood_control();

class wood_entity;
// The untapped entity drawn on top (the smallest depth), or null.
wood_entity* topmost_untapped();

}  // namespace lt
