#pragma once
// Desktop builds: the path and trigger editor of the tracing strokes (room rm_path_redactor).
// It places the control points of each part picture's stroke, shows the samples the game walks,
// places the walk-animation switches along them, previews a walker and saves the part's entries
// into the project's tables. It hears every press anywhere (`mt_global`).

#include <string>
#include <string_view>
#include <vector>

#include "letter_games/tracing/stroke_tables.h"
#include "shell/touch/mt_obj.h"

namespace lt {

class path_redactor : public mtObj {
    LT_ENTITY(path_redactor, mtObj)

    StrokePoints points;               // control points in part space
    std::vector<StrokePoint> samples;  // every 10 units of the curve, minus (512, 288)
    WalkList triggers;                 // [fraction, animation] in the order placed
    std::vector<std::string_view> character_trigger_actions{walk_full_face, walk_back, walk_right,
                                                            walk_left};
    std::vector<std::string> sprite_names;  // the part pictures found
    int current_sprite = 0;
    int current_point = -1;
    int current_action = -1;
    double point_radius = 10;
    double path_step = 10;
    int point_color = 32768;
    int point_active_color = 255;
    int skeleton_point_color = 16711680;
    int skeleton_point_color_trigger = 255;
    bool trigger_mode = false;
    bool line_mode = false;  // the sine preview
    double amplitude = 10;
    double frequency = 0.02;
    SpriteId character_anim;

    void on_create() override;
    void on_step() override;
    void on_key_press(int key) override;
    void on_global_press() override;
    void on_global_release() override;
    void on_right_button() override;
    void on_mouse_wheel(int direction) override;
    void on_user_event(int n) override;
    void on_draw() override;

    // The current part's name ("a_0"); empty when no picture was found.
    std::string part_name() const;
    // Index of the sample whose ±5 square holds the point, -1 none (`from` on).
    int sample_at(double x, double y, int from = 0) const;
    // The fraction of sample i.
    double fraction_of(int i) const;

private:
    void resample();
    void load_part();
    void show_part(int index);
    void press_point_mode(double mx, double my);
    void press_trigger_mode(double mx, double my);
    void preview_walk();
    void save();
    void draw_trigger_menu(double mx, double my);
    void draw_samples(double mx, double my);
    void draw_sine();

    SpriteId shown_;
};

// The action menu's block i: (0, 50 + 50 i) to (250, 100 + 50 i).
inline constexpr double trigger_menu_width = 250, trigger_menu_top = 50, trigger_menu_row = 50;

}  // namespace lt
