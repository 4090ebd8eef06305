#include "shell/transitions/screen_locker.h"

#include <algorithm>

#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/view/camera_control.h"

namespace lt {

void screen_locker::on_create() {
    const std::vector<std::uint8_t> white(4, 255);
    mask_ = engine().gfx().sprites().add_pixels("spr_mask_scr", 1, 1, white);
    set_mask(mask_);
    // Above everything present.
    double lowest = 0;
    bool any = false;
    for (const Entity* e : world().all()) {
        if (e == this) continue;
        lowest = any ? std::min(lowest, e->depth) : e->depth;
        any = true;
    }
    depth = any ? lowest - 10 : 999999;
    xstart = g().view_x;
    ystart = g().view_y;
    screen_locker_join_cameras();
    cover_visible_area();
}

void screen_locker::cover_visible_area() {
    x = g().view_x;
    y = g().view_y;
    image_xscale = g().game_width;
    image_yscale = g().game_height;
}

void screen_locker::on_room_start() {
    cover_visible_area();
}

void screen_locker::on_left_press() {
    if (obj) world().perform_user(obj, ev);
}

void screen_locker::on_draw() {
    engine().gfx().draw_rect(x, y, x + image_xscale, y + image_yscale, c_black, 0.6);
}

void screen_locker::on_destroy() {
    engine().gfx().sprites().remove(mask_);
}

void screen_locker_join_cameras() {
    const CameraRef lockers(screen_locker::static_type());
    for (camera_control* cam : engine().world().all<camera_control>())
        if (std::find(cam->ui_objects.begin(), cam->ui_objects.end(), lockers) ==
            cam->ui_objects.end())
            cam->ui_objects.push_back(lockers);
}

}  // namespace lt
