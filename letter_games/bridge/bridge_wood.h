#pragma once
// A loose plank carrying the round's letter. The child lifts it, drags it and lets go: within 100
// of the gap of the bridge being built it snaps in before any release, anywhere else a release
// sends it back to where it was lifted. Only one plank can be held at a time.
//
// Events: left press (lift), global release (let go), user event 0 (fly back), user event 1
// (snap into the gap), path end, animation end.

#include <string>

#include "shell/touch/mt_obj.h"

namespace lt {

class bridge_placement;

class bridge_wood : public mtObj {
    LT_ENTITY(bridge_wood, mtObj)

    std::string my_letter;          // the round's letter
    int ind = 0;                    // 0..2
    bool can_drag = false;          // the lift is over: it follows the finger
    bool placed = false;            // it stands in a gap
    double rest_x = 0, rest_y = 0;  // where a let-go plank flies back to
    double default_depth = -5;
    double active_depth = -7;  // while held: above the other planks
    static constexpr double size_w = 20, size_h = 15;
    static constexpr double margin_x = 50, margin_y = 70;

    void on_create() override;
    void on_left_press() override;
    void on_step() override;
    void on_end_step() override;
    void on_global_release() override;
    void on_user_event(int n) override;
    void on_path_end() override;
    void on_animation_end() override;

    bool snapping() const { return move_ == Move::ToGap; }

private:
    enum class Move { None, Back, ToGap };

    void fly_back();
    void snap();
    // The gap of the bridge being built, for this plank's letter; null when there is none.
    bridge_placement* gap() const;

    Move move_ = Move::None;
    PathRef path_;
};

}  // namespace lt
