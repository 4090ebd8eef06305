#pragma once
// The year wheel over the age gate's window: rows of birth years 80 units apart that a finger
// scrolls with inertia, each fling and tap ending exactly on a row, with OK and Cancel below. In a
// first choice it starts on the placeholder row "----" between ages 13 and 14, which cannot be
// confirmed.

#include <optional>

#include "services/age_gate/age_wheel.h"
#include "shell/touch/mt_obj.h"

namespace lt {

class age_input_list : public mtObj {
    LT_ENTITY(age_input_list, mtObj)

    static constexpr int placeholder_row = 14;

    double space = age_wheel_pitch;  // row pitch
    bool first_choose = true;        // opened without a chosen year: the placeholder row is in
    int total_years = 121;           // the last row
    int age = placeholder_row;       // the row at the centre
    AgeWheel wheel;                  // offset and speed
    bool scroll = false;             // the press has become a drag
    double prev_y = 0, start_x = 0, start_y = 0;  // last touch y; where the press began
    double wind_x_size = 90, wind_y_size = 90;  // half sizes of the touch area and the rows' window

    // Starts the wheel on an age, or on the placeholder of a first choice; makes OK and Cancel.
    void age_list_set_start_year(std::optional<int> start_age = std::nullopt);
    // The age a row stands for; none for the placeholder.
    std::optional<int> age_of_row(int row) const;
    // Removes the wheel with its buttons.
    void close();

    void on_create() override;
    void on_step() override;
    void on_draw() override;
    void on_left_press() override;
    void on_global_release() override;
    // 0: Cancel; 1: OK.
    void on_user_event(int n) override;
    void on_destroy() override;

private:
    SpriteId title_;  // rendered, owned
};

}  // namespace lt
