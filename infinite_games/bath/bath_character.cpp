#include "infinite_games/bath/bath_character.h"

#include <tuple>

#include "infinite_games/bath/bath_assets.h"
#include "infinite_games/bath/bath_controller.h"
#include "platform/input/input.h"
#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"
#include "shell/draw/draw_guard.h"
#include "shell/globals.h"
#include "shell/sound/snd.h"

namespace lt {

namespace {

constexpr double water_line = 50;  // it shows only above this far over its position
constexpr double water_edge = 10;  // the soft edge of that line
// The soap's form is held 700 picture pixels above its bone, both pictures at twice their size
// (the skeleton's soap bones are at half size).
constexpr AttachmentPlacement form_placement{.yoffset = 700, .xscale = 2, .yscale = 2};
constexpr AttachmentPlacement soap_placement{.xscale = 2, .yscale = 2};
constexpr int key_q = 'q';

}  // namespace

void bath_character::attach_soap(const std::string& soap_letter) {
    letter = soap_letter;
    set_sprite(load_bath_character());
    SkeletonInstance* s = skeleton();
    if (!s) return;
    const SpriteStore& store = engine().gfx().sprites();
    s->set_attachment_sprite("symbol_soap_back", letter + "_form", load_bath_soapdish(letter),
                             store, form_placement);
    s->set_attachment_sprite("symbol_soap", letter, load_bath_soap(letter), store, soap_placement);
    s->set_animation("idle_in_bath", true);
}

void bath_character::on_step() {
    // A developer aid: with Shift held the character follows the pointer.
    const Input& in = engine().input();
    if (!in.key_held(keys::shift_left) && !in.key_held(keys::shift_right)) return;
    const TouchDevice& pointer = in.device(0);
    std::tie(x, y) = engine().window_to_room(pointer.x, pointer.y);
}

void bath_character::on_alarm(int n) {
    if (n == 2) finale();
}

void bath_character::on_key_press(int key) {
    // A developer aid of the desktop build: the finale at once.
    if (key != key_q || engine().options().os != Os::Desktop) return;
    attach_soap(letter);
    finale();
}

void bath_character::finale() {
    if (const bath_controller* ctl = bath_ctl()) world().perform_user(ctl->soap, 0);
    snd("na_bath_5");
    if (SkeletonInstance* s = skeleton())
        s->set_animation("action_in_bath", false);
    else
        finish();  // nothing to play (a missing file)
}

void bath_character::on_animation_end() {
    const SkeletonInstance* s = skeleton();
    if (s && s->animation() == "action_in_bath") finish();
}

void bath_character::finish() {
    if (finale_done) return;
    finale_done = true;
    image_speed = 0;  // it stays on the last frame
    if (bath_controller* ctl = bath_ctl()) world().perform(ctl, Event::user(4));
}

void bath_character::on_draw() {
    Gfx& gfx = engine().gfx();
    const Globals& gl = g();
    guarded_draw("bath_character", [&] {
        gfx.set_shader(gfx.shader("shd_rectCutOutSmooth"));
        gfx.set_uniform("v_rect",
                        {static_cast<float>(gl.view_x), static_cast<float>(gl.view_y),
                         static_cast<float>(gl.view_x2), static_cast<float>(y - water_line)});
        gfx.set_uniform("f_border", {static_cast<float>(water_edge)});
        draw_self();
        gfx.reset_shader();
    });
}

}  // namespace lt
