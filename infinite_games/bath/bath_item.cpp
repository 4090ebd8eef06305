/*
 * Drives an item through a chain of skeleton animations, from appearing to sinking. Each
 * animation's end picks the next one, and the landing of the fall starts the second half of the
 * chain. start() has to come first, since the later steps work on the skeleton it sets.
 */
#include "infinite_games/bath/bath_item.h"

#include "infinite_games/bath/bath_assets.h"
#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"
#include "shell/sound/snd.h"

namespace lt {

namespace {

constexpr double fall_speed = 30, fall_point_speed = 30;  // 9 units a frame
constexpr long fall_min = 50, fall_max = 100;             // below the place it came up at

}  // namespace

void bath_item::start(const std::string& name) {
    set_sprite(load_bath_item());
    if (SkeletonInstance* s = skeleton()) s->set_skin("skin_" + name);
    play("action_1", false);
}

void bath_item::play(const std::string& animation, bool loop) {
    if (SkeletonInstance* s = skeleton()) s->set_animation(animation, loop);
}

void bath_item::fall() {
    const double to_y =
        ystart + static_cast<double>(engine().random().irandom_range(fall_min, fall_max));
    // A lower landing point gives a smaller depth, so that item is drawn in front: landing at 560
    // turns -400 into -960.
    depth -= to_y;
    path_down = make_path(false);
    path_down->add_point(x, y, fall_point_speed);
    path_down->add_point(xstart, to_y, fall_point_speed);
    path_start(path_down, fall_speed);
}

void bath_item::on_path_end() {
    if (!skeleton()) {
        destroy();  // nothing to splash with (a missing file)
        return;
    }
    play("action_2", false);
    snd("na_bath_3");
}

void bath_item::on_animation_end() {
    const SkeletonInstance* s = skeleton();
    const std::string a = s ? s->animation() : std::string();
    // "idle_1" has no branch, so it loops until fall() is called.
    if (a == "action_1") {
        play("idle_1", true);
    } else if (a == "action_2") {
        play("idle_2", true);
    } else if (a == "idle_2") {
        play("action_3", false);
    } else if (a == "action_3") {
        destroy();
    }
}

}  // namespace lt
