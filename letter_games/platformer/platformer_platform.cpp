/*
 * Shows a platform: on_create gives it its picture, and on_draw paints that first and the yellow
 * bounding box second, so the box stays visible on top.
 */
#include "letter_games/platformer/platformer_platform.h"

#include "letter_games/platformer/platformer_assets.h"
#include "shell/draw/safe_sprite.h"
#include "shell/touch/layout.h"

namespace lt {

namespace {

constexpr int bbox_yellow = 65535;

}  // namespace

void platformer_platform::on_create() {
    set_sprite(load_platformer_platform());
}

void platformer_platform::on_draw() {
    safe_draw_self(*this);
    draw_bbox(*this, bbox_yellow);
}

}  // namespace lt
