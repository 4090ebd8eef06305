#pragma once
// The in-house full-screen promo that stands in when no interstitial is loaded: a picture of one
// of the maker's other apps over the whole visible area with a close button. While it is shown it
// takes the screen's presses itself (a press in the close box closes it, anywhere else opens the
// app's store page) and keeps every button frozen; its close posts the message an interstitial's
// close would, so whatever waits for an ad goes on.
//   user event 1  prepare (can_show when an entry's picture is ready and the room allows it)
//   user event 2  show
//   user event 0  close

#include <string>

#include "platform/engine/entity.h"

namespace lt {

class InterPromo_control : public Entity {
    LT_ENTITY(InterPromo_control, Entity)

    bool can_show = false;  // a promo is prepared and allowed here
    bool shower = false;    // the promo is on screen: the banner stays where it is meanwhile
    SpriteId spr_asset;     // the promo picture, or the gear
    std::string url, bundle;

    // The close box in room units: 85 to 15 units left of the visible area's right edge, 15 to
    // 85 units below its top.
    static bool in_close_box(double x, double y);
    // While shown: freezes every button and takes this frame's press (close or open the link),
    // so that the touch layer delivers it to nobody. The touch layer calls it first every frame.
    void take_press();

    void on_create() override;
    void on_user_event(int n) override;
    void on_key_press(int key) override;
    void on_draw() override {}
    void on_draw_gui() override;
    void on_destroy() override;

private:
    void prepare();
    void show();
    void close();
    void drop_picture();
};

inline constexpr double inter_promo_depth = -11111;

}  // namespace lt
