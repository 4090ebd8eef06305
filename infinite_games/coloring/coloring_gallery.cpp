/*
 * Lays all pictures out side by side in one long row of pages and slides that row by changing a
 * single number, the controller's pos. An arrow sets move_direction and sends user event 1, which
 * picks the target page; each step then moves pos, and the pictures and the big dot are placed
 * from it. Touches are off during a slide and return at its last step. Tapping a picture stores
 * its name in the globals before changing rooms, and the same name decides which page opens on the
 * next visit.
 */
#include "infinite_games/coloring/coloring_gallery.h"

#include <algorithm>
#include <cmath>

#include "infinite_games/coloring/coloring_saves.h"
#include "platform/input/input.h"
#include "platform/runtime/engine.h"
#include "services/analytics/game_events.h"
#include "shell/draw/safe_sprite.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/rooms/room_change.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/sound/snd.h"
#include "shell/touch/layout.h"

namespace lt {

namespace {

// Kept apart from the ordinary click event, which the arrows ignore, so the release of the same
// touch doesn't slide a second time.
constexpr int slide_event = 14;  // an arrow's slide request, run at its press

}  // namespace

void coloring_gallery_control::on_create() {
    ss_start();
    world().perform(this, Event::user(0));
    ez_send_event("coloring_menu", "1_enter");
}

void coloring_gallery_control::on_user_event(int n) {
    if (n == 0) build();
    if (n != 1) return;
    // At the first or last page the clamp gives back next_pos, and the request ends there with
    // touches still on.
    const double target = std::clamp(next_pos + move_direction, 0.0, pages_count - 1.0);
    if (target == next_pos) return;
    steps = 0;
    next_pos = target;
    // Measured from pos, which may be fractional, so a request during a slide carries on from the
    // place reached.
    move_speed = std::abs(pos - next_pos) * 0.1;
    set_touch(false);
    set_arrows(target);
}

void coloring_gallery_control::build() {
    const Globals& gl = g();
    const int per_page = horisontal_cnt * vertical_cnt;
    // Rounds up: 14 pictures at six a page give (14 + 5) / 6 = 3 pages. An empty list still gets
    // one page, which keeps the clamp's upper bound at 0.
    pages_count = std::max(1, (gl.coloring_cnt + per_page - 1) / per_page);
    const std::vector<GridPoint> cells =
        pos_in_rect(100, 120, 924, 475, horisontal_cnt, vertical_cnt);
    for (std::size_t i = 0; i < gl.coloring_lst.size(); ++i) {
        const GridPoint& cell = cells[i % static_cast<std::size_t>(per_page)];
        const double page = static_cast<double>(i / static_cast<std::size_t>(per_page));
        // Picture 8 goes to cell 2 of page 1, one game_width to the right. This position stays in
        // xstart as the fixed base for place_pictures().
        auto* b = world().create<coloring_gallery_btn>(cell.x + gl.game_width * page, cell.y, 0);
        b->name = gl.coloring_lst[i];
        logging(log_debug, "name = " + b->name);
        // The name has to be set first, because event 0 loads the preview by it.
        world().perform(b, Event::user(0));
    }
    world().create<coloring_gallery_nav_btn>(gl.view_x + 50, 288, -1);
    auto* right = world().create<coloring_gallery_nav_btn>(gl.view_x2 - 50, 288, -1);
    world().perform(right, Event::user(0));
    auto* dots = world().create<coloring_gallery_page_indicator>(512, gl.view_y2 - 50, -1);
    dots->pages_count = pages_count;
    dots->x -= dots->space * pages_count / 2;
    const auto at = std::find(gl.coloring_lst.begin(), gl.coloring_lst.end(), gl.cur_coloring);
    // Opens at the page of the last chosen picture: index 8 / 6 gives page 1. The integer division
    // matters, as a fraction would leave the row between two pages.
    pos = at == gl.coloring_lst.end()
              ? 0
              : static_cast<double>((at - gl.coloring_lst.begin()) / per_page);
    next_pos = pos;
    place_pictures();
    set_arrows(pos);
}

void coloring_gallery_control::place_pictures() {
    const Globals& gl = g();
    for (coloring_gallery_btn* b : world().all<coloring_gallery_btn>()) {
        // Computed from xstart each time, not added to x, so rounding errors don't pile up over
        // many slides.
        b->x = b->xstart - gl.game_width * pos;
        b->visible = b->x >= gl.view_x - 100 && b->x <= gl.view_x2 + 100;
    }
}

void coloring_gallery_control::set_arrows(double page) {
    for (coloring_gallery_nav_btn* a : world().all<coloring_gallery_nav_btn>())
        a->fade = a->value < 0 ? page <= 0 : page >= pages_count - 1;
}

void coloring_gallery_control::set_touch(bool on) {
    for (coloring_gallery_btn* b : world().all<coloring_gallery_btn>()) b->mt_enable = on;
    for (coloring_gallery_nav_btn* a : world().all<coloring_gallery_nav_btn>()) a->mt_enable = on;
}

void coloring_gallery_control::on_step() {
    if (pos == next_pos) return;
    ++steps;
    // The sine makes the slide slow at both ends and fastest in the middle. For one page
    // move_speed is 0.1, and the 15 moves add up to about 0.99 of the way; the last step covers
    // the rest. That sum must stay below the full distance: with a higher speed or more steps pos
    // could arrive early, the method would return at its top, and set_touch(true) would not be
    // reached.
    const double move = move_speed * std::sin(0.1 + 3.0 * steps / max_steps);
    pos += next_pos > pos ? std::min(move, next_pos - pos) : -std::min(move, pos - next_pos);
    if (steps >= max_steps) {
        pos = next_pos;
        steps = 0;
        set_touch(true);
    }
    place_pictures();
}

void coloring_gallery_control::on_end_step() {
    // An arrow's press animation gives the buttons their touches back on its own.
    if (pos != next_pos) set_touch(false);
}

void coloring_gallery_control::on_room_end() {
    ss_stop();
    if (g().room_next_ == "rm_menu") ez_send_event("coloring_menu", "101_exit");
}

// ---- a picture ----

void coloring_gallery_btn::on_create() {
    btn::on_create();
    btn_auto_align = false;
    image_xscale = image_yscale = 0.9;
    col = c_white;
    spr = loadSprite("infinite_games/coloring/gallery/frame_small.png", "spr_gallery_frame");
    const Globals& gl = g();
    // Leaves a strip 100 units wide at each side, where the arrows stand, so sliding pictures are
    // cut off before it.
    clip[0] = gl.view_x + 100;
    clip[1] = gl.view_y;
    clip[2] = gl.view_x2 - 100;
    clip[3] = gl.view_y2;
}

void coloring_gallery_btn::on_user_event(int n) {
    if (n == 0) {
        SpriteId preview = preview_exists(name) ? load_saved_preview(name) : no_sprite;
        if (!preview)
            preview = loadSprite("infinite_games/coloring/previews/spr_preview_" + name + ".png",
                                 "spr_coloring_gallery_preview_" + name);
        set_sprite(preview);
        const Sprite* p = engine().gfx().sprites().get(preview);
        const Sprite* f = engine().gfx().sprites().get(spr);
        if (p && f && p->width > 0 && f->width > 0) {
            // Fits previews of differing sizes to the frame's width: one 600 wide with a frame of
            // 300 goes from 0.9 to 0.45, and the frame's own scale becomes 600 / 300 + 0.1 = 2.1.
            // The scale is multiplied in place, so running event 0 twice would shrink the picture
            // again.
            image_xscale *= static_cast<double>(f->width) / p->width;
            image_yscale = image_xscale;
            spr_disp.xscale = spr_disp.yscale = static_cast<double>(p->width) / f->width + 0.1;
        }
    } else if (n == btn_click_event) {
        g().cur_coloring = name;
        room_goto_ext("rm_game_coloring");
    }
}

void coloring_gallery_btn::on_draw() {
    Gfx& gfx = engine().gfx();
    gfx.set_shader(gfx.shader("shd_rectCutOut"));
    gfx.set_uniform("v_rect", {static_cast<float>(clip[0]), static_cast<float>(clip[1]),
                               static_cast<float>(clip[2]), static_cast<float>(clip[3])});
    btn::on_draw();
    gfx.reset_shader();
}

// ---- the arrows ----

void coloring_gallery_nav_btn::on_create() {
    btn::on_create();
    btn_auto_align = false;
    image_xscale = image_yscale = 0.7;
    btn_set_spr(*this, "btn_rect", "arrow_2", c_white);
}

void coloring_gallery_nav_btn::on_left_press() {
    // fade also blocks the press, so an arrow at the end of the row does nothing even while it is
    // still fading out.
    if (fade || btn_frozen) return;
    btn::on_left_press();
    world().perform(this, Event::user(slide_event));
}

void coloring_gallery_nav_btn::on_step() {
    btn::on_step();
    image_alpha =
        fade ? std::max(0.0, image_alpha - fade_vol) : std::min(1.0, image_alpha + fade_vol);
}

void coloring_gallery_nav_btn::on_key_press(int key) {
    if ((key == keys::left && value < 0) || (key == keys::right && value > 0))
        world().perform(this, {EventKind::LeftPress, 0});
}

void coloring_gallery_nav_btn::on_user_event(int n) {
    if (n == 0) {
        nav_direction = "right";
        value = 1;
        spr_disp.angle = 180;
    } else if (n == slide_event) {
        auto* control = world().first<coloring_gallery_control>();
        if (!control) return;
        // Has to be set before event 1, which reads it at once.
        control->move_direction = value;
        world().perform(control, Event::user(1));
        if (value > 0) ez_send_event("coloring_menu", "tap_next");
    }
}

// ---- the page dots ----

void coloring_gallery_page_indicator::on_create() {
    dot_small = loadSprite("infinite_games/coloring/gallery/dot_small.png",
                           "spr_coloring_gallery_dot_small");
    dot_big =
        loadSprite("infinite_games/coloring/gallery/dot_big.png", "spr_coloring_gallery_dot_big");
}

void coloring_gallery_page_indicator::on_draw() {
    for (int i = 0; i < pages_count; ++i) safe_draw_sprite(dot_small, 0, x + space * i, y);
    const auto* control = world().first<coloring_gallery_control>();
    // Follows the fractional pos, so the big dot glides along with the pages: at 0.5 it stands 15
    // units past the first dot.
    safe_draw_sprite(dot_big, 0, x + space * (control ? control->pos : 0), y);
}

}  // namespace lt
