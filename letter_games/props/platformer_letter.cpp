/*
 * Takes a picked letter from the world to its slot on the word plate. Events start the phases, and
 * on_step advances one of them at a time: growing, flying or settling. When growing or flying
 * ends, the letter performs on itself the event that starts the next phase. From the pick on,
 * movement is written to the start position and the zoom-1 scales instead of x and y, because the
 * letter is then one of the camera's screen entities.
 */
#include "letter_games/props/platformer_letter.h"

#include <algorithm>

#include "curriculum/ui/disposable_animation.h"
#include "letter_games/props/glow_letter.h"
#include "letter_games/props/platformer_word_plate.h"
#include "letter_games/props/props_assets.h"
#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/sound/snd.h"
#include "shell/view/camera_control.h"

namespace lt {
namespace {

constexpr double grow_factor = 1.5;
constexpr double settled_scale = 0.9;
// Starting at 7.5 of 15 steps uses the second half of the speed profile, so the settle begins at
// full speed and slows down.
constexpr double settle_counter_from = steps_for_scale / 2.0;
constexpr int raise_event = 4;

// Prepares the effect without starting it; the callers perform its user event 0 themselves, which
// lets settle_dust set the callback first.
disposable_animation* make_effect(double x, double y, double depth, SpriteId sprite) {
    auto* fx = engine().world().create<disposable_animation>(x, y, depth);
    fx->sprite = sprite;
    fx->anim_names.push_back("action");
    return fx;
}

}  // namespace

std::pair<double, double> camera_top_left() {
    if (const camera_control* cam = engine().world().first<camera_control>())
        return {cam->x - cam->current_width / 2, cam->y - cam->current_height / 2};
    return {g().view_x, g().view_y};
}

void hold_on_screen(Entity& e) {
    const auto [left, top] = camera_top_left();
    // Turns a world position into a screen position: with view_x at 0 and the camera's left edge
    // at 3000, an entity at x 3400 gets xstart 400. Without a camera the two offsets cancel out
    // and the start position is the entity's own.
    e.xstart = e.x + g().view_x - left;
    e.ystart = e.y + g().view_y - top;
    camera_control* cam = engine().world().first<camera_control>();
    if (!cam) return;
    const CameraRef ref(e.id());
    // A repeated call renews the start position but adds no second entry.
    if (std::find(cam->ui_objects.begin(), cam->ui_objects.end(), ref) == cam->ui_objects.end())
        cam->ui_objects.push_back(ref);
}

platformer_word_plate* platformer_letter::plate() const {
    return world().first<platformer_word_plate>();
}

double platformer_letter::screen_scale() const {
    return start_xscale_for_camera.value_or(image_xscale);
}

void platformer_letter::set_screen_scale(double s) {
    // The y scale changes by the same amount as the x scale, not by the same ratio: x from 1 to
    // 1.2 takes y from 0.8 to 1.0. The difference has to be taken before the old x scale is
    // overwritten.
    const double dx = s - screen_scale();
    start_xscale_for_camera = s;
    start_yscale_for_camera = start_yscale_for_camera.value_or(image_yscale) + dx;
}

void platformer_letter::on_user_event(int n) {
    switch (n) {
        case 0:
            show();
            break;
        case 1:
            pick();
            break;
        case 2:
            fly();
            break;
        case 3:
            start_settle();
            break;
        case raise_event:
            depth += 2;
            break;
        default:
            break;
    }
}

void platformer_letter::show() {
    if (my_sprite.valid()) set_sprite(my_sprite);
    place_glow();
}

void platformer_letter::place_glow() {
    glow_letter* g = world().get<glow_letter>(glow);
    // A glow that is still there is moved and restarted, so showing the letter twice does not
    // leave two glows.
    if (!g) {
        g = world().create<glow_letter>(x, y, depth + 1);
        glow = g->id();
    }
    g->x = x;
    g->y = y;
    g->depth = depth + 1;
    world().perform(g, Event::user(0));
}

void platformer_letter::pick() {
    // A second pick does nothing, so the sound, the flare and the report happen once per letter.
    if (collected) return;
    check_pick_fail = false;
    collected = true;
    snd(pick_sound);
    flare();
    if (pick_report) pick_report(*this);
}

void platformer_letter::flare() {
    // A lower depth lies in front. With the plate at -100 and its empty slots at -101, the letter
    // goes to -103 and the fire, one behind it, to -102.
    if (const platformer_word_plate* p = plate()) depth = p->depth - 3;
    world().destroy(glow);
    disposable_animation* fire = make_effect(x, y, depth + 1, load_letter_fire());
    world().perform(fire, Event::user(0));
    snd("na_platformer_4");
    join_screen();
    // The effect may have ended during its own event, so it is touched only while it is alive.
    if (fire->alive()) {
        hold_on_screen(*fire);
        fire->xstart = xstart;
        fire->ystart = ystart;
    }
    scale_change_ = ScaleChange(screen_scale(), grow_factor * screen_scale());
    growing_ = true;
}

void platformer_letter::join_screen() {
    // fly calls this again after growing. The checks then keep the grown scales, which would
    // otherwise fall back to the scales the entity has in the world.
    if (!start_xscale_for_camera) start_xscale_for_camera = image_xscale;
    if (!start_yscale_for_camera) start_yscale_for_camera = image_yscale;
    hold_on_screen(*this);
}

void platformer_letter::fly() {
    check_pick_fail = false;
    collected = true;
    join_screen();
    start_flight(-6, -6);
}

void platformer_letter::start_flight(double flight_depth, double arrival_depth) {
    growing_ = false;
    const platformer_word_plate* p = plate();
    // A missing plate or a position outside its slots ends the letter here, before my_pos is used
    // as an index.
    if (!p || my_pos < 0 || my_pos >= static_cast<int>(p->letter_coords_array.size())) {
        dlog("ERROR : letter : " + my_letter + " cant find position!!!");
        destroy();
        return;
    }
    const auto [sx, sy] = p->letter_coords_array[static_cast<std::size_t>(my_pos)];
    const ScreenPose from{xstart, ystart, screen_scale(), image_angle, depth};
    // Start and arrival share the same scale, so the flight changes only the place and turns the
    // letter upright.
    const ScreenPose to{sx, sy, screen_scale(), 0, p->depth + arrival_depth};
    // LetterFlight leaves depth alone, so the flight depth is set here and on_step sets the
    // arrival depth at the end.
    depth = p->depth + flight_depth;
    flight_ = LetterFlight(from, to);
    flying_ = true;
}

void platformer_letter::start_settle() {
    flying_ = false;
    scale_change_ = ScaleChange(screen_scale(), settled_scale, settle_counter_from);
    settling_ = true;
}

void platformer_letter::on_step() {
    if (growing_) {
        double s = screen_scale();
        if (scale_change_.step(s)) growing_ = false;
        set_screen_scale(s);
        // The event comes after the last scale has been stored, because the flight it starts reads
        // that scale.
        if (!growing_) world().perform(this, Event::user(fly_event()));
    } else if (flying_) {
        ScreenPose pose{xstart, ystart, screen_scale(), image_angle, depth};
        const bool arrived = flight_.step(pose);
        xstart = pose.x;
        ystart = pose.y;
        image_angle = pose.angle;
        set_screen_scale(pose.scale);
        if (arrived) {
            flying_ = false;
            depth = flight_.to().depth;
            // The arrived letter replaces the empty slot, whose entity is removed while its id
            // stays in the array. my_pos cannot be negative here, as start_flight has checked it.
            if (platformer_word_plate* p = plate();
                p && my_pos < static_cast<int>(p->empty_letters_array.size()))
                world().destroy(p->empty_letters_array[static_cast<std::size_t>(my_pos)]);
            world().perform(this, Event::user(settle_event()));
        }
    } else if (settling_) {
        double s = screen_scale();
        // The last computed scale is dropped, because finish_settle sets exactly 0.9.
        if (scale_change_.step(s))
            finish_settle();
        else
            set_screen_scale(s);
    }
}

void platformer_letter::finish_settle() {
    settling_ = false;
    start_xscale_for_camera = start_yscale_for_camera = settled_scale;
    if (platformer_word_plate* p = plate()) {
        // The letter joins the arrived ones before event 2, so the shake it sets off can include
        // it.
        p->colored_letters_array.push_back(id());
        world().perform(p, Event::user(2));
    }
    settle_dust(raise_after_settling());
}

void platformer_letter::settle_dust(bool call_back) {
    disposable_animation* dust = make_effect(x, y, depth + 1, load_letter_dust());
    // When the dust ends, the callback adds 2 to the letter's depth. With the plate at -100 it
    // goes from -106 to -104, behind letters that are still flying at -106.
    if (call_back) {
        dust->callback_obj = id();
        dust->callback_event = raise_event;
    }
    hold_on_screen(*dust);
    dust->xstart = xstart;
    dust->ystart = ystart;
    world().perform(dust, Event::user(0));
}

void platformer_letter::on_destroy() {
    // The glow is an entity of its own and would outlive a letter that is removed before it is
    // picked.
    world().destroy(glow);
}

}  // namespace lt
