#include "shell/touch/mt_pool.h"

#include <tuple>

#include "platform/device/ad_screen.h"
#include "platform/runtime/engine.h"
#include "shell/hooks.h"
#include "shell/touch/mt_obj.h"

namespace lt {

void mtPool::on_create() {
    persistent = true;
}

void mtPool::on_begin_step() {
    Input& input = engine().input();
    call_hook(hooks().promo_take_press, "promo_take_press");
    // A full-screen ad owns the screen: the game gets neither touches nor the back key.
    if (world().exists<ad_screen>()) {
        input.clear_back();
        input.clear_left_button();
        return;
    }
    read_devices();
    deliver_back_key();
    deliver_touches();
    input.clear_left_button();
}

void mtPool::read_devices() {
    Engine& e = engine();
    const Input& input = e.input();
    const Gfx& gfx = e.gfx();
    const double scale = e.device().is_ios() ? e.device().display_scale() : 1;
    for (int i = 0; i < Input::device_count; ++i) {
        const TouchDevice& d = input.device(i);
        Device& out = devices[static_cast<std::size_t>(i)];
        out.pressed = d.pressed;
        out.released = d.released;
        if (scale != 1 && gfx.gui_width() > 0 && gfx.gui_height() > 0) {
            // iOS with a display scale: from the GUI position through the view's size.
            const auto [gx, gy] = e.window_to_gui(d.x, d.y);
            const Rect view = gfx.view();
            out.x = view.x + gx * scale * view.w / gfx.gui_width();
            out.y = view.y + gy * scale * view.h / gfx.gui_height();
        } else {
            std::tie(out.x, out.y) = e.window_to_room(d.x, d.y);
        }
    }
}

void mtPool::deliver_back_key() {
    Input& input = engine().input();
    if (!input.back_pressed()) return;
    input.clear_back();
    Entity* best = nullptr;
    for (Entity* e : world().all()) {
        if (!e->track_back_key || e->depth >= back_key_depth_limit) continue;
        if (!best || e->depth < best->depth) best = e;
    }
    if (best) world().perform(best, {EventKind::BackKey, 0});
}

void mtPool::deliver_touches() {
    World& w = world();
    mtObj* best = nullptr;
    int best_device = -1;
    double best_depth = 4294967296.0;
    const auto follow = [this](mtObj& t, int device) {
        const Device& d = devices[static_cast<std::size_t>(device)];
        t.mt_mouse_xprev = t.mt_mouse_x;
        t.mt_mouse_yprev = t.mt_mouse_y;
        t.mt_mouse_x = d.x;
        t.mt_mouse_y = d.y;
    };
    const auto end_hold = [&w](mtObj& t, bool over) {
        if (over) w.perform(&t, {EventKind::LeftRelease, 0});
        if (t.alive()) w.perform(&t, {EventKind::GlobalRelease, 0});
        t.mt_over = false;
        t.mt_devId_p = -1;
    };

    for (mtObj* t : w.all<mtObj>()) {
        if (!t->alive() || !t->mt_enable) continue;
        if (t->mt_global) {
            for (int i = 0; i < Input::device_count && t->alive(); ++i) {
                const Device& d = devices[static_cast<std::size_t>(i)];
                if (d.pressed) {
                    t->mt_globalDevId = i;
                    t->mt_mouse_x = d.x;
                    t->mt_mouse_y = d.y;
                    w.perform(t, {EventKind::GlobalPress, 0});
                }
                if (d.released) {
                    t->mt_mouse_x = d.x;
                    t->mt_mouse_y = d.y;
                    if (t->alive()) w.perform(t, {EventKind::GlobalRelease, 0});
                }
                if (i == t->mt_globalDevId) {
                    t->mt_mouse_x = d.x;
                    t->mt_mouse_y = d.y;
                }
            }
        }
        for (int i = 0; i < Input::device_count && t->alive(); ++i) {
            const Device& d = devices[static_cast<std::size_t>(i)];
            if (!d.pressed && !d.released && t->mt_devId_p != i) continue;
            const bool over = t->hit_point(d.x, d.y, t->mt_prec);
            if (t->mt_devId_p == i) {
                follow(*t, i);
                t->mt_over = over;
            }
            if (d.pressed && over && t->depth < best_depth) {
                best = t;
                best_device = i;
                best_depth = t->depth;
            }
            if (d.released && t->mt_devId_p == i) end_hold(*t, over);
        }
    }

    if (!best || !best->alive()) return;
    best->mt_devId_p = best_device;
    follow(*best, best_device);
    best->mt_over = true;
    w.perform(best, {EventKind::LeftPress, 0});
    // A touch that began and ended within this one frame ends its hold at once.
    const Device& d = devices[static_cast<std::size_t>(best_device)];
    if (d.released && best->alive() && best->mt_devId_p == best_device)
        end_hold(*best, best->hit_point(d.x, d.y, best->mt_prec));
}

}  // namespace lt
