#pragma once
// One app of the strip: its icon, which the gamepad's panel carries; a tap opens the app's store
// page (offline: the "no_inet" dialog), after which the whole strip is built afresh.

#include <string>

#include "shell/touch/mt_obj.h"

namespace lt {

class spromo_btn : public mtObj {
    LT_ENTITY(spromo_btn, mtObj)

    std::string url, bundle;
    double add_y = 0;    // its distance left of the panel's right edge
    bool press = false;  // its app was opened

    void on_create() override;
    void on_left_press() override;
    // 0: every 15 frames, rebuild the strip after an opened entry.
    void on_alarm(int n) override;
    void on_draw() override;
    void on_destroy() override;
};

}  // namespace lt
