/*
 * Lets a developer drag, select, link and delete pop-it domes. Domes refer to each other only by
 * `ind` within their part, so numbers and links have to change together, as popit_debug_delete
 * does. Press, step and release share `md`: the press stores the grab offset, each step follows
 * the pointer, and the release tells a tap from a drag. A tap that leaves its dome selected clears
 * the selection of the others in every part.
 */
#include "devtools/popit_editor/popit_debug_bubble.h"

#include <algorithm>

#include "devtools/desktop/dev_mouse.h"
#include "infinite_games/popit/popit_assets.h"
#include "platform/input/input.h"
#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"
#include "platform/text/text_draw.h"
#include "shell/draw/safe_sprite.h"
#include "shell/touch/layout.h"

namespace lt {
namespace {

constexpr int red = make_color_rgb(255, 0, 0);

popit_debug_bubble* selected_in(int part, const popit_debug_bubble* except) {
    for (popit_debug_bubble* d : popit_debug_part(part))
        if (d != except && d->chosed) return d;
    return nullptr;
}

// A link is held in both domes' lists, but `a`'s list alone decides between adding and removing.
// With indexes 2 and 5, the first call adds 5 to `a` and 2 to `b`, and the next one takes both
// out.
void toggle_link(popit_debug_bubble& a, popit_debug_bubble& b) {
    auto& an = a.my_nodes;
    auto& bn = b.my_nodes;
    if (std::find(an.begin(), an.end(), b.ind) == an.end()) {
        an.push_back(b.ind);
        bn.push_back(a.ind);
    } else {
        an.erase(std::remove(an.begin(), an.end(), b.ind), an.end());
        bn.erase(std::remove(bn.begin(), bn.end(), a.ind), bn.end());
    }
}

}  // namespace

std::vector<popit_debug_bubble*> popit_debug_part(int part) {
    std::vector<popit_debug_bubble*> out;
    for (popit_debug_bubble* d : engine().world().all<popit_debug_bubble>())
        if (d->my_part == part) out.push_back(d);
    return out;
}

void popit_debug_deselect_all() {
    for (popit_debug_bubble* d : engine().world().all<popit_debug_bubble>()) d->set_chosen(false);
}

void popit_debug_delete(popit_debug_bubble& dome) {
    // Copied first, because the index and part are still needed after the dome is destroyed.
    const int gone = dome.ind, part = dome.my_part;
    dome.destroy();
    for (popit_debug_bubble* d : popit_debug_part(part)) {
        if (!d->alive()) continue;
        if (d->ind > gone) --d->ind;
        auto& nodes = d->my_nodes;
        // The deleted index goes before the higher ones step down: with 1 deleted, {1, 3} becomes
        // {3}, then {2}. In the other order a link to 2 would turn into 1 and be erased.
        nodes.erase(std::remove(nodes.begin(), nodes.end(), gone), nodes.end());
        for (int& n : nodes)
            if (n > gone) --n;
    }
}

void popit_debug_bubble::set_chosen(bool on) {
    chosed = on;
    image_blend = on ? red : c_white;
}

void popit_debug_bubble::on_user_event(int n) {
    if (n == 1) {
        // Starting at -1 gives the first dome of an empty part index 0. `my_part` must be set
        // before this event.
        int highest = -1;
        for (const popit_debug_bubble* d : popit_debug_part(my_part))
            if (d != this) highest = std::max(highest, d->ind);
        ind = highest + 1;
    }
    if (n != 0 && n != 1) return;
    image_xscale = image_yscale = 0.9;
    set_sprite(load_popit_bubble());
    if (SkeletonInstance* s = skeleton()) {
        s->set_skin("blue");
        s->set_animation("blast_1", false);
        set_frame(0);
    }
    image_speed = 0;
}

void popit_debug_bubble::on_left_press() {
    if (md) return;
    md = true;
    click_time = engine().clock().millis();
    mdx = x - mt_mouse_x;
    mdy = y - mt_mouse_y;
}

void popit_debug_bubble::on_step() {
    if (!md) return;
    x = mt_mouse_x + mdx;
    y = mt_mouse_y + mdy;
}

void popit_debug_bubble::on_global_release() {
    // The release is global, so a dome that was not pressed has to ignore it.
    if (!md) return;
    md = false;
    if (engine().clock().millis() - click_time >= tap_ms) return;
    if (ctrl_held()) {
        if (popit_debug_bubble* other = selected_in(my_part, this)) toggle_link(*this, *other);
    } else {
        set_chosen(!chosed);
    }
    if (!chosed) return;
    for (popit_debug_bubble* d : engine().world().all<popit_debug_bubble>())
        if (d != this) d->set_chosen(false);
}

void popit_debug_bubble::on_key_press(int key) {
    if (key == keys::keypad_minus && chosed) popit_debug_delete(*this);
}

void popit_debug_bubble::on_draw() {
    safe_draw_self(*this);
    TextDrawer& t = engine().service<TextDrawer>();
    t.set_align(HAlign::Center, VAlign::Middle);
    t.draw_text(x, y, std::to_string(ind), c_black);
    // The drawer is a shared service, so the centred alignment is not left behind.
    t.set_align(HAlign::Left, VAlign::Top);
    draw_bbox(*this);
    for (const popit_debug_bubble* other : popit_debug_part(my_part))
        if (std::find(my_nodes.begin(), my_nodes.end(), other->ind) != my_nodes.end())
            engine().gfx().draw_line(x, y, other->x, other->y, 1, red, 1);
}

}  // namespace lt
