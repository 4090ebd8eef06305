#include "curriculum/ui/disposable_animation.h"

#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"
#include "shell/logging.h"

namespace lt {
namespace {

constexpr int start_event = 0, finish_event = 1;
constexpr int callback_alarm = 0;

}  // namespace

void disposable_animation::on_user_event(int n) {
    if (n == start_event) start();
    if (n == finish_event) finish();
}

void disposable_animation::start() {
    if (!engine().gfx().sprites().exists(sprite)) {
        logging(log_warning, "Error no sprite, destroying");
        finish();
        return;
    }
    set_sprite(sprite);
    SkeletonInstance* skeleton = this->skeleton();
    if (!skeleton) {
        logging(log_warning, "disposable_animation : not a skeleton");
        finish();
        return;
    }
    if (!skin_name.empty() && !skeleton->set_skin(skin_name)) {
        logging(log_warning, "disposable_animation : no skin " + skin_name);
        finish();
        return;
    }
    if (anim_names.empty()) {
        const auto names = skeleton_animation_names(skeleton->data());
        if (!names.empty()) skeleton->set_animation(names.front(), false);
        return;
    }
    if (!play_next()) finish();
}

// Plays the next queued animation once; false when the skeleton lacks it (logged).
bool disposable_animation::play_next() {
    const std::string name = anim_names.front();
    anim_names.pop_front();
    if (skeleton()->set_animation(name, false)) return true;
    logging(log_warning, "disposable_animation : no animation " + name);
    return false;
}

void disposable_animation::on_animation_end() {
    if (finished_) return;
    if (anim_names.empty() || !play_next()) finish();
}

void disposable_animation::finish() {
    if (finished_) return;
    finished_ = true;
    anim_names.clear();
    if (!callback_obj.valid()) {
        destroy();
    } else if (callback_delay < 1) {
        call_back();
    } else {
        image_speed = 0;  // held on the last frame
        set_alarm(callback_alarm, callback_delay);
    }
}

void disposable_animation::on_alarm(int n) {
    if (n == callback_alarm) call_back();
}

void disposable_animation::call_back() {
    if (callback_event >= 0) world().perform_user(callback_obj, callback_event);
    destroy();
}

}  // namespace lt
