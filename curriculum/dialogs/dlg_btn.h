#pragma once
// A dialog's button: the button base's press animation, a frame picture and a label or icon
// (`spr`). Its click runs its action in its own scope, then sends its report.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/touch/btn.h"

namespace lt {

class dlg_btn : public btn {
    LT_ENTITY(dlg_btn, btn)

    std::function<void(dlg_btn&)> use;  // the action; none: no action
    std::string ind;                    // layout id (button table)
    std::optional<std::vector<std::string>> metrics_event_array;  // reported after the action
    std::string target_room;  // the room go_to_target_room enters; empty: none
    bool dev_mode = false;    // the desktop layout mode

    void on_create() override;
    void on_left_press() override;
    void on_step() override;
    void on_global_release() override;
    void on_key_press(int key) override;
    void on_user_event(int n) override;
    void on_draw() override;

private:
    void snap_to_buttons();
    std::vector<EntityId> snapped_;  // buttons lined up with while dragged
};

}  // namespace lt
