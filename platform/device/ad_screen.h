#pragma once
// The interstitial of the ad SDK's stand-in as the child sees it: a full-screen picture with a
// close button in the top-right corner, drawn over everything in the GUI layer. It reads the
// touch devices itself (a touch that begins on the button closes the ad, one elsewhere is a click
// on the ad) and lives only while the ad is on screen.

#include <array>

#include "platform/engine/entity.h"
#include "platform/gfx/gfx.h"

namespace lt {

class AdService;

class ad_screen : public Entity {
    LT_ENTITY(ad_screen, Entity)

    AdService* sdk = nullptr;  // the SDK that shows it

    // The close button in GUI units.
    Rect close_button() const;

    void on_create() override;
    void on_begin_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
    void on_destroy() override;

private:
    SpriteId picture_, close_;           // owned; none when the art is missing
    std::array<bool, 5> held_before_{};  // each device's held state last frame
};

// Above every other GUI drawing of the game.
inline constexpr double ad_screen_depth = -1000000;

}  // namespace lt
