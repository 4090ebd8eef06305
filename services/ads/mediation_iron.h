#pragma once
// The ad adapter over the ironSource mediation SDK (one per run, made by init_ads): it loads and
// shows interstitials with the pause of `inter_timeout` seconds between them, loads the banner
// once and places it in the corner of each banner room, hides it elsewhere, reports the ad
// counters to the analytics entity and draws a glow frame around the banner while it is on
// display. The SDK answers with "iron_source" messages.

#include <string>

#include "services/ads/mediation.h"

namespace lt {

class mediation_iron : public mediation {
    LT_ENTITY(mediation_iron, mediation)

    bool banner_visible = false;    // the SDK's banner is set visible
    int b_width = 0, b_height = 0;  // the banner's size in display pixels
    double xx_pad = 0, yy_pad = 0;  // its top-left corner in display pixels, set by each placement

    // Places and shows the banner for a banner room; hides it in any other room. Nothing while
    // the in-house promo is on screen.
    void set_banner_position(const std::string& room);

    void on_create() override;
    // 1: add the banner; 3: place it; 5: load an interstitial; 10: the pause has passed.
    void on_alarm(int n) override;
    void on_async(const Message& m) override;
    void on_user_event(int n) override;
    void on_room_start() override;
    void on_room_end() override;
    void on_draw() override {}
    // The glow frame around the banner.
    void on_draw_gui() override;

private:
    // The interstitial ended: closed after showing, or it failed to show.
    void interstitial_ended(bool closed);
};

}  // namespace lt
