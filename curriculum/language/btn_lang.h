#pragma once
// A language of the language room: its name plate on a wide button, with a check mark when it is
// the current language, a download badge while its pack is missing (greyed, with a no-network
// icon, while offline) and a pulsing halo when it is the first start's suggestion. A click
// chooses a ready language or starts the download of a missing one.

#include <string>

#include "shell/touch/btn.h"

namespace lt {

class btn_lang : public btn {
    LT_ENTITY(btn_lang, btn)

    std::string locale;
    bool online = true;       // the device was online at the last poll
    bool download = true;     // its pack still has to be downloaded
    bool sel = false;         // the current language
    bool blink = false;       // the first start's suggested language
    int hl_color = 12632256;  // the halo: RGB 192, 192, 192
    double hl_alpha = 0;      // phase of the halo, 0..2

    void on_create() override;
    void on_left_press() override;
    void on_user_event(int n) override;
    void on_draw() override;

    // The icon: the language's name plate, white.
    void set_language_icon();

private:
    void draw_halo();
};

}  // namespace lt
