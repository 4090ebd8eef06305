#pragma once
// OK and Cancel under the year wheel: a press performs the wheel's user event of the button's
// type at once (0 Cancel, 1 OK). Both ignore touches for their first 5 frames, so the tap that
// opened the wheel cannot land on them.

#include "shell/touch/mt_obj.h"

namespace lt {

inline constexpr int age_btn_cancel = 0;
inline constexpr int age_btn_ok = 1;

class age_input_btn : public mtObj {
    LT_ENTITY(age_input_btn, mtObj)

    int btn_type = age_btn_cancel;  // age_btn_cancel or age_btn_ok
    EntityId wheel;                 // the wheel whose user event a press performs

    // Gives the button its type and label; `wheel` is its wheel.
    void set_type(int button_type, EntityId owner);

    void on_create() override;
    // 0: the first 5 frames have passed.
    void on_alarm(int n) override;
    void on_draw() override;
    void on_left_press() override;
    void on_global_release() override;
    void on_destroy() override;

private:
    SpriteId label_;  // rendered, owned
};

}  // namespace lt
