/*
 * Drives the road's objects by their type string. Event 0 picks the picture, scale, depth and hit
 * sound, and event 15 plays the reaction when the rider arrives. The end of the "action" animation
 * then decides whether the object stays or is destroyed, while a speed pad fades out through the
 * base class's step instead. The type, and any skin or picture kind, must be set before event 0,
 * since the set-up reads them there.
 */
#include "infinite_games/race/race_obstacle.h"

#include "infinite_games/race/race_assets.h"
#include "infinite_games/race/race_character.h"
#include "platform/skeleton/skeleton.h"
#include "shell/draw/safe_sprite.h"
#include "shell/logging.h"
#include "shell/sound/snd.h"
#include "shell/view/g_background.h"

namespace lt {

// From full opacity a step of 0.1 takes about ten frames to remove the object.
void race_object_on_road::on_step() {
    if (!fade) return;
    image_alpha -= fade_step;
    if (image_alpha <= 0) destroy();
}

void race_obstacle::play(const char* animation, bool loop) {
    if (SkeletonInstance* sk = skeleton(); sk && !sk->set_animation(animation, loop))
        logging(log_debug, "race obstacle " + obstacle_type + " has no animation " + animation);
}

// The companion copies the scale and angle its owner has at this moment, so set_up() sets the
// scale before calling this.
EntityId race_obstacle::place_companion(SpriteId picture, double px, double py, double pdepth) {
    auto* b = world().create<g_background>(px, py, pdepth);
    b->set_sprite(picture);
    b->image_xscale = image_xscale;
    b->image_yscale = image_yscale;
    b->image_angle = image_angle;
    return b->id();
}

void race_obstacle::on_user_event(int n) {
    if (n == 0) set_up();
    if (n == 15) reached();
}

void race_obstacle::set_up() {
    const std::string& t = obstacle_type;
    // These two types load their pictures in their own branches below: the start arch has a
    // separate front and back, and the mushroom's picture depends on its skin.
    if (t != "grib_samokat" && t != "start") {
        set_sprite(load_race_obstacle(t, picture_kind));
        play("idle");
    }
    if (t == "start") {
        depth = 3;
        set_sprite(load_race_start_front());
        image_xscale = image_yscale = 0.45;
        companion = place_companion(load_race_start_back(), x, y - 30, 6);
    } else if (t == "conus" || t == "yashik") {
        depth = 2;
        hit_sound = t == "conus" ? "ln_platformer_4" : "ln_platformer_6";
    } else if (t == "luja") {
        image_xscale = image_yscale = 0.65;
        hit_sound = "ln_platformer_5";
    } else if (t == "petlia_part_1") {
        y += 8;
        image_xscale = image_yscale = 0.5;
        // The offsets shrink with the scale: at 0.5 the second part stands 3 units to the left and
        // 1.5 below the loop, which has itself just been lowered by 8.
        companion =
            place_companion(load_race_loop_back(), x - 6 * image_xscale, y + 3 * image_yscale, 9);
    } else if (t == "grib_samokat") {
        if (skin.empty()) skin = "red";
        set_sprite(load_race_mushroom(skin));
        play("idle");
        image_xscale = image_yscale = 0.5;
        depth = 2;
        hit_sound = "ln_platformer_3";
    } else if (t == "hvorost") {
        image_xscale = image_yscale = 0.7;
        depth = 2;
        hit_sound = "ln_platformer_7";
    } else if (t == "speed") {
        image_yscale = 0.5;
        if (skin.empty()) skin = "blue";
        if (SkeletonInstance* sk = skeleton(); sk && !sk->set_skin(skin))
            logging(log_debug, "race speed pad has no skin " + skin);
    } else if (t == "finish") {
        y += 40;
        image_xscale = image_yscale = 0.5;
        hit_sound = "ln_platformer_10";
        // y has already been lowered by 40, so the tubes stand 100 above the height the arch was
        // placed at.
        for (double dx : {37.0, 157.0}) world().create<race_firetube>(x + dx, y - 140, 7);
    }
}

void race_obstacle::reached() {
    const std::string& t = obstacle_type;
    if (t == "conus" || t == "luja" || t == "yashik" || t == "grib_samokat" || t == "hvorost" ||
        t == "finish")
        play("action", false);
    // Outside the type test above, so the sound depends on hit_sound alone; the set-up leaves it
    // empty for the start arch, the loop and the speed pad.
    if (!hit_sound.empty()) snd(hit_sound);
    if (t == "speed") {
        fade = true;
        if (race_character* rider = world().first<race_character>())
            world().perform_user(rider->id(), 6);
    }
}

void race_obstacle::on_animation_end() {
    const SkeletonInstance* sk = skeleton();
    // Other animations can end here too; only the end of the reaction changes anything.
    if (!sk || sk->animation() != "action") return;
    const std::string& t = obstacle_type;
    // A cone goes over to a second resting pose, a puddle and the finish arch return to their
    // first one, and the rest of the reacting types are used up and removed.
    if (t == "conus")
        play("idle_2");
    else if (t == "luja" || t == "finish")
        play("idle");
    else if (t == "yashik" || t == "grib_samokat" || t == "hvorost")
        destroy();
}

void race_firetube::on_create() {
    set_sprite(load_race_fire_pillar());
    if (SkeletonInstance* sk = skeleton()) sk->set_animation("action", false);
    // Frame 0 with zero speed holds the flame still; event 0 gives it speed, and when "action" has
    // played through, it passes to "idle".
    set_frame(0);
    image_speed = 0;
    tube = load_race_fire_tube();
}

void race_firetube::on_user_event(int n) {
    if (n == 0) image_speed = 1;
}

void race_firetube::on_animation_end() {
    if (SkeletonInstance* sk = skeleton(); sk && sk->animation() == "action")
        sk->set_animation("idle");
}

void race_firetube::on_draw() {
    safe_draw_self(*this);
    safe_draw_sprite_ext(tube, 0, x, y + 30 * image_yscale, image_xscale, image_yscale, image_angle,
                         c_white, image_alpha);
}

}  // namespace lt
