/*
 * Lets the player choose the colour that the next tap on the picture will use. A click on a button
 * writes its colour into the picture's current_color and moves the ring by clearing `selected` on
 * all the buttons before setting its own. On desktop, Tab switches a button to layout mode, where
 * a press drags it and clicks select nothing.
 */
#include "infinite_games/coloring/coloring_palette.h"

#include "infinite_games/coloring/g15_coloring.h"
#include "platform/input/input.h"
#include "platform/runtime/engine.h"
#include "shell/draw/safe_sprite.h"
#include "shell/logging.h"
#include "shell/rooms/sprite_cache.h"

namespace lt {

namespace {

constexpr int layout_tint = 32768;  // green, RGB 0, 128, 0

}  // namespace

int random_start_color() {
    long i = engine().random().irandom(11);
    // A draw of 2 becomes 3, so the fourth colour also takes the third one's share.
    if (i == 2) i = 3;
    return coloring_palette[static_cast<std::size_t>(i)];
}

void g15_color_btn::on_create() {
    btn::on_create();
    btn_auto_align = false;
    set_sprite(loadSprite("infinite_games/coloring/grey.png", "spr_coloring_color_btn"));
    ring = loadSprite("infinite_games/coloring/select.png", "spr_coloring_selected");
}

void g15_color_btn::on_left_press() {
    if (dev_mode) {
        md = true;
        // Keeps the distance from finger to centre, so the button does not jump under the finger
        // when the drag begins.
        md_x = x - mt_mouse_x;
        md_y = y - mt_mouse_y;
        return;
    }
    // A button that is still fading in takes no press.
    if (image_alpha >= 1) btn::on_left_press();
}

void g15_color_btn::on_global_release() {
    md = false;
}

void g15_color_btn::on_step() {
    btn::on_step();
    if (dev_mode && md) {
        x = mt_mouse_x + md_x;
        y = mt_mouse_y + md_y;
    }
}

void g15_color_btn::on_key_press(int key) {
    if (!engine().device().is_desktop()) return;
    if (key == keys::tab) {
        dev_mode = !dev_mode;
        md = false;
        image_blend = dev_mode ? layout_tint : col;
    } else if (key == keys::home && ind == 0) {
        for (const g15_color_btn* b : world().all<g15_color_btn>())
            dlog("palette " + std::to_string(b->ind) + ": " + to_text(b->x) + ", " + to_text(b->y));
    }
}

void g15_color_btn::on_user_event(int n) {
    if (n != btn_click_event || dev_mode) return;
    g15_coloring* picture = world().first<g15_coloring>();
    if (!picture || picture->current_color == col) return;
    picture->current_color = col;
    for (g15_color_btn* b : world().all<g15_color_btn>()) b->selected = false;
    selected = true;
}

void g15_color_btn::on_draw() {
    // The ring goes down first so that the blob covers its middle.
    if (selected)
        safe_draw_sprite_ext(ring, 0, x, y, image_xscale - 0.05, image_yscale - 0.05, 0, c_white,
                             image_alpha);
    safe_draw_self(*this);
}

}  // namespace lt
