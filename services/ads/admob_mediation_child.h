#pragma once
// The second ad adapter, over the AdMob SDK (made by init_ads when `current_mediation` is 1). It
// answers the handle's events, loads interstitials and the banner from three tiers of ad units
// ("high", "medium", "low"), moving to the next tier after a failed load, reloads the banner
// every 30 seconds while banner rooms follow each other, and shows the banner in fewer rooms than
// the first adapter. No promo stands in for a missing interstitial and no ad counters are
// reported. The SDK answers with "admob" messages.

#include <array>
#include <string>

#include "services/ads/mediation.h"

namespace lt {

class admob_mediation_child : public mediation {
    LT_ENTITY(admob_mediation_child, mediation)

    static constexpr int tiers = 3;
    std::array<std::string, tiers> lvl_code{"high", "medium", "low"};
    std::array<std::string, tiers> inter_code, banner_code;  // ad-unit ids by tier
    int cur_inter = 0, cur_banner = 0;  // tier of the next interstitial and banner load
    int banner_time = 0;                // banner reload period, frames
    int b_width = 0, b_height = 0;      // the banner's size in display pixels
    double xx_pad = 0, yy_pad = 0;      // its top-left corner in display pixels
    bool reward_use = false;            // rewarded ads are off: user event 11 does nothing
    std::string room_pre;               // the last room left (rm_free_res aside)

    // Shows the banner in its corner in the banner rooms of this adapter; hides it elsewhere.
    void set_banner_position(const std::string& room);

    void on_create() override;
    // 1: add a banner; 3: place it; 5: load an interstitial; 10: the pause has passed.
    void on_alarm(int n) override;
    void on_async(const Message& m) override;
    void on_user_event(int n) override;
    void on_room_start() override;
    void on_room_end() override;
    void on_draw() override {}
    // The glow frame around the banner.
    void on_draw_gui() override;
};

}  // namespace lt
