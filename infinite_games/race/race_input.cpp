/*
 * Turns touches into the rider's throttle: a press sets the rider's mouse_pressed and sends the
 * controller event 10, and the release clears it and sends event 14.
 */
#include "infinite_games/race/race_input.h"

#include "infinite_games/race/race_character.h"
#include "infinite_games/race/race_control.h"
#include "shell/globals.h"
#include "shell/rooms/sprite_cache.h"

namespace lt {

void race_input::on_create() {
    const SpriteId area = load_sprite("spr_race_input", "UI/spr_mask_scr.png");
    engine().gfx().sprites().set_origin(area, 0, 0);
    set_mask(area);
    image_xscale = g().game_width;
    image_yscale = g().game_height;
    visible = false;
}

void race_input::on_left_press() {
    if (md) {
        // The new press has put its own finger in mt_devId_p, so the holder's is put back from
        // touch_device.
        mt_devId_p = touch_device;  // the first finger goes on holding it
        return;
    }
    md = true;
    touch_device = mt_devId_p;
    if (race_character* rider = world().first<race_character>()) rider->mouse_pressed = true;
    if (race_control* c = race_controller()) world().perform_user(c->id(), 10);
}

void race_input::on_global_release() {
    // A release without a hold is ignored, so event 14 always follows an event 10.
    if (!md) return;
    md = false;
    touch_device = -1;
    if (race_character* rider = world().first<race_character>()) rider->mouse_pressed = false;
    if (race_control* c = race_controller()) world().perform_user(c->id(), 14);
}

}  // namespace lt
