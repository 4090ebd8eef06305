#pragma once
// The age gate's window (rm_age_input): a white panel that tells the grown-up why the game asks,
// shows the chosen birth year ("----" until one is chosen, in a blinking frame) and holds the
// Confirm button and the privacy link. A tap on the year opens the year wheel. Audio stays paused
// from its creation until Confirm.

#include <optional>

#include "shell/touch/mt_obj.h"

namespace lt {

class age_input_window : public mtObj {
    LT_ENTITY(age_input_window, mtObj)

    bool start = true;                            // no year chosen yet
    int age = 0;                                  // the chosen age in whole years (0..120)
    bool press = false;                           // a press that opened the wheel is still held
    double blink_c = 0;                           // phase of the blinking selection frame
    double wind_x_size = 150, wind_y_size = 100;  // half sizes of the tap area around the year

    // Opens the year wheel over the window, on the chosen age when one is given; nothing while a
    // wheel is open.
    void open_wheel(std::optional<int> on_age);
    // Removes the window with everything the gate made.
    void close_gate();
    // The message's drawing scale: 1, or less for a message too tall for the panel above the year.
    double message_scale() const;

    void on_create() override;
    void on_room_start() override;
    void on_step() override;
    void on_draw() override;
    void on_left_press() override;
    void on_global_release() override;
    void on_destroy() override;

private:
    SpriteId message_, confirm_label_;  // rendered texts, owned
};

// rm_age_input's set-up: fits the view and makes the window.
void rm_age_input_setup();

inline constexpr const char* rm_age_input = "rm_age_input";

}  // namespace lt
