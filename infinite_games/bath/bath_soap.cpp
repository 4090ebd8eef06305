/*
 * Draws the dish straight to the stage and composes the soap in a render target of its own: first
 * the picture below the fill line, then the foam at that line, then a subtraction that trims both
 * to the letter's shape. User event 1 only moves the aimed line, and drawing eases the shown line
 * toward it. The mask depends on the letter's picture, so set_letter() has to come before the
 * first draw.
 */
#include "infinite_games/bath/bath_soap.h"

#include <algorithm>

#include "infinite_games/bath/bath_assets.h"
#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"
#include "shell/draw/draw_guard.h"
#include "shell/draw/safe_sprite.h"
#include "shell/globals.h"
#include "shell/sound/snd.h"

namespace lt {

namespace {

constexpr double dish_x = 255, dish_y = 156;
constexpr double level_ease = 0.15;  // of the way to the aimed line each frame

}  // namespace

void bath_soap::set_letter(const std::string& letter) {
    soap_sprite = load_bath_soap(letter);
    dish_sprite = load_bath_soapdish(letter);
    set_sprite(load_bath_soap_foam());
    if (SkeletonInstance* s = skeleton()) s->set_animation("idle_3", true);
}

void bath_soap::on_user_event(int n) {
    if (n == 0) {
        free_targets();
        destroy();
    } else if (n == 1) {
        current_progress = std::min(steps, current_progress + 1);
        // One step aims at 200 - 200 * 1 / 3 = 133.3, two at 66.7 and three at 0. The
        // multiplication by a double comes first, so no integer division rounds the line.
        progress_y = surf_h - static_cast<double>(surf_h) * current_progress / steps;
        snd("na_bath_4");
    }
}

void bath_soap::make_targets() {
    Gfx& gfx = engine().gfx();
    // If just one of the two targets was lost, the other is still held here and would leak without
    // this.
    free_targets();
    surf = gfx.create_target(surf_w, surf_h);
    surf_2 = gfx.create_target(surf_w, surf_h);
    // The mask: opaque where the soap has no pixels, clear where it has.
    gfx.set_target(surf_2);
    // Starts from alpha 1 everywhere and subtracts the soap's alpha, with colour writes off so
    // that only alpha changes.
    gfx.clear(c_white, 1);
    gfx.set_blend(Blend::Subtract);
    gfx.set_color_write(false, false, false, true);
    safe_draw_sprite(soap_sprite, 0, surf_w / 2.0, surf_h / 2.0);
    gfx.set_color_write(true, true, true, true);
    gfx.set_blend(Blend::Normal);
    gfx.reset_target();
}

void bath_soap::free_targets() {
    Gfx& gfx = engine().gfx();
    if (gfx.target_exists(surf)) gfx.free_target(surf);
    if (gfx.target_exists(surf_2)) gfx.free_target(surf_2);
    surf = surf_2 = no_target;
}

void bath_soap::on_draw() {
    safe_draw_sprite(dish_sprite, 0, dish_x, dish_y);
    // From 200 toward 133.3 the first frame moves 10 units, and later frames move less and less.
    level_y += (progress_y - level_y) * level_ease;
    Gfx& gfx = engine().gfx();
    guarded_draw("bath_soap", [&] {
        if (!gfx.target_exists(surf) || !gfx.target_exists(surf_2)) make_targets();
        gfx.set_target(surf);
        gfx.clear(c_black, 0);
        gfx.set_shader(gfx.shader("shd_rectCutOut"));
        gfx.set_uniform("v_rect", {0, static_cast<float>(level_y), static_cast<float>(g().view_x2),
                                   static_cast<float>(g().view_y2)});
        safe_draw_sprite(soap_sprite, 0, surf_w / 2.0, surf_h / 2.0);
        gfx.reset_shader();
        if (const SkeletonInstance* s = skeleton()) s->draw(gfx, surf_w / 2.0, level_y, {});
        // Runs after both the soap and the foam are in the target: the mask's alpha of 1 outside
        // the letter takes theirs down to 0, while inside it subtracts nothing.
        gfx.set_blend(Blend::Subtract);
        gfx.set_color_write(false, false, false, true);
        gfx.draw_target(surf_2, 0, 0);
        gfx.set_color_write(true, true, true, true);
        gfx.set_blend(Blend::Normal);
        gfx.reset_target();
        gfx.draw_target(surf, soap_x, soap_y);
    });
}

void bath_soap::on_destroy() {
    free_targets();
}

}  // namespace lt
