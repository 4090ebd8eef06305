#pragma once
// The button base: a touchable that, when pressed, plays `fx_button`, freezes itself, disables
// every other button and shrinks to 95 % and back in steps of 0.1; when the animation ends it
// gives back what it disabled and performs its click, user event 15. Buttons behind a passed
// parental gate perform user event 14. Button types put their action in user event 15 (or 14).

#include <string_view>
#include <vector>

#include "shell/touch/mt_obj.h"

namespace lt {

inline constexpr int btn_click_event = 15;
inline constexpr int btn_gate_event = 14;
// The icon tint of a new button: RGB 49, 155, 250.
inline constexpr int btn_default_col = 16423729;

// Icon placement relative to the button, in button scale.
struct SpriteDisp {
    double x = 0, y = 0;
    double xscale = 1, yscale = 1;
    double alpha = 1;
    double angle = 0;
};

class btn : public mtObj {
    LT_ENTITY(btn, mtObj)

    SpriteId spr;             // icon drawn over the button's own frame picture
    bool delete_spr = false;  // delete `spr` when the button is destroyed
    SpriteDisp spr_disp;
    int col = btn_default_col;  // icon tint
    double btn_pos = 0;         // press animation progress; 0 idle
    bool btn_frozen = false;  // presses are ignored (during the animation; other code sets it too)
    double btn_start_scale_x = 0, btn_start_scale_y = 0;  // scale at the press
    double btn_end_scale_x = 0, btn_end_scale_y = 0;      // 95 % of it
    double btn_delta_pos = 0.1;                           // progress a frame
    bool btn_auto_align = true;  // align toward the nearer screen edge at room start
    bool btn_sound = true;       // a press plays fx_button (a silent button clears it)
    int btn_align_type = 0;      // align_ui mode: 0 both axes, 1 vertical only

    void on_left_press() override;
    void on_step() override;
    void on_room_start() override;
    void on_draw() override;
    void on_destroy() override;

protected:
    // Advances the press animation by one step; true when it has just ended.
    bool advance_press();
    // Gives back `mt_enable` to the buttons this press disabled.
    void release_others();

private:
    std::vector<EntityId> disabled_;  // buttons this button's press disabled
};

// Dresses a button: its frame picture "UI/buttons/<frame>.png", its icon "UI/icons/<icon>.png"
// (none for an empty name) and the icon colour (-1 keeps `col`).
void btn_set_spr(btn& button, std::string_view frame = "btn_rect", std::string_view icon = "",
                 int color = c_white);

}  // namespace lt
