#pragma once
// The banner of the ad SDK's stand-in as the child sees it: a picture of the SDK's banner size in
// the corner of the screen its position codes name, drawn in the GUI layer above the game while
// the SDK has it on display. The SDK makes it when the banner first loads; it lives for the run.

#include "platform/engine/entity.h"
#include "platform/gfx/gfx.h"

namespace lt {

class AdService;

class ad_banner : public Entity {
    LT_ENTITY(ad_banner, Entity)

    AdService* sdk = nullptr;  // the SDK that shows it

    // Where the banner lies on the screen, in window pixels.
    Rect place() const;

    void on_create() override;
    void on_draw() override {}
    void on_draw_gui() override;
    void on_destroy() override;

private:
    SpriteId picture_;  // owned; none when the art is missing
};

// Above the game's GUI drawing, below a shown interstitial.
inline constexpr double ad_banner_depth = -900000;

}  // namespace lt
