#pragma once
// The menu's animated promo icon: a badge that pops in round the icon of one of the maker's other
// apps, bobs for the entry's lifetime (a tap opens the app's store page) and shrinks away. When
// it goes, the controller polls again after the entry's pause.

#include <string>

#include "shell/touch/mt_obj.h"

namespace lt {

class ipromo : public mtObj {
    LT_ENTITY(ipromo, mtObj)

    SpriteId spr_asset;                 // the icon, or the gear
    int time_life = 0, time_pause = 0;  // frames
    std::string url, bundle;
    bool playable = false;

    void on_create() override;
    void on_animation_end() override;
    void on_left_press() override;
    // 1: the lifetime is over.
    void on_alarm(int n) override;
    void on_room_end() override;
    void on_destroy() override;
};

inline constexpr double ipromo_depth = -50;

// The icon from a picture file (a path in the asset folder) set on the skeleton's `slot` as the
// attachment "c_icon", 265 units wide; the gear when the file is missing or does not load.
SpriteId ipromo_set_icon(Entity& icon, const std::string& file, const std::string& slot);

}  // namespace lt
