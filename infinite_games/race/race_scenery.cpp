/*
 * Sets up the roadside entities on user event 0, once their type or skin has been filled in, and
 * reacts to later events and steps. A sign only picks its picture or removes itself. A bird idles
 * until event 1 starts its flight, and the end of that animation destroys it. A creature counts
 * passes of its sound frame in on_step and calls out while can_sound is set.
 */
#include "infinite_games/race/race_scenery.h"

#include <cmath>

#include "infinite_games/race/race_assets.h"
#include "infinite_games/race/random_image_index.h"
#include "platform/skeleton/skeleton.h"
#include "shell/logging.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/sound/snd.h"

namespace lt {

void race_sign::on_user_event(int n) {
    if (n != 0) return;
    if (sign_type.empty()) {
        destroy();
        return;
    }
    const SpriteId s = load_race_sign(sign_type);
    if (s == spr_gear()) {
        destroy();
        return;
    }
    set_sprite(s);
}

void race_bird::on_user_event(int n) {
    if (n == 0) {
        if (skin == "yellow") skin = "crow";
        set_sprite(load_race_bird());
        if (SkeletonInstance* sk = skeleton()) {
            if (!sk->set_skin(skin)) logging(log_debug, "race bird has no skin " + skin);
            sk->set_animation("idle");
        }
        // Comes after the sprite is set, since the frame count is read from it.
        random_image_index(*this, true);
    }
    if (n == 1) {
        if (visible && !flying) {
            if (SkeletonInstance* sk = skeleton()) sk->set_animation(fly_animation(), false);
            flying = true;
            if (play_sound) snd("ln_platformer_background_2");
        }
        // Cleared even when the bird stays put, so a later event 1 is silent.
        play_sound = false;
    }
}

void race_bird::on_animation_end() {
    // The idle animation may end too; the flag keeps that from removing the bird.
    if (flying) destroy();
}

void race_creature::on_create() {
    image_xscale = image_yscale = 0.5;
}

void race_creature::on_user_event(int n) {
    if (n == 0 && !creature_type.empty()) {
        set_sprite(load_race_creature(creature_type));
        if (SkeletonInstance* sk = skeleton()) sk->set_animation("idle");
        image_speed = 0;
        if (creature_type == "bear_samokat") {
            set_frame(0);
            sound_frame = 40;
            sounds = {"na_race_1_1", "na_race_1_2"};
            interval = 3;
            sound_range_high = 470;
        } else if (creature_type == "bobri_samokat") {
            set_frame(10);
            sound_frame = 50;
            sounds = {"ln_platformer_background_4"};
            interval = 1;
            sound_range_high = 550;
        }
        // With interval 3 this is 2, so calls come at passes 1, 4 and 7.
        passes = interval - 1;  // the first pass calls out
    }
    if (n == 1) {
        visible = true;
        image_speed = 1;
    }
}

void race_creature::on_step() {
    Audio& audio = engine().audio();
    if (!can_sound) {
        if (playing.valid() && audio.is_playing(playing)) audio.set_gain(playing, 0, 300);
        // Dropping the handle makes the fade start once, not at every step.
        playing = {};
        return;
    }
    if (sounds.empty() || std::ceil(image_index) != sound_frame) return;
    if (++passes < interval) return;
    passes = 0;
    // Starting from -1, two sounds play as 0, 1, 0, 1.
    last_sound = (last_sound + 1) % static_cast<int>(sounds.size());
    playing = snd(sounds[static_cast<std::size_t>(last_sound)]);
}

}  // namespace lt
