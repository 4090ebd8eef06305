#include "curriculum/ui/help_hand.h"

#include "curriculum/ui/min_depth.h"
#include "curriculum/ui/path_setup.h"
#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/touch/mt_obj.h"
#include "shell/view/camera_control.h"

namespace lt {
namespace {

constexpr int animation_alarm = 0;
constexpr int fade_steps = 10;
constexpr double scale_max = 1, scale_min = 0.95, scale_step = 0.01;
constexpr int press_steps = 5;  // (scale_max - scale_min) / scale_step
constexpr int click_hold_frames = 10, hold_hold_frames = 30;
constexpr int start_event = 0, press_event = 1;
constexpr int pressing_frame = 1, open_frame = 0;
constexpr int hint_timer_alarm = 10;

// The scrolling camera's zoom, so the hand keeps its size on the screen.
double zoom_factor() {
    const camera_control* cam = engine().world().first<camera_control>();
    const double width = g().game_width;
    return cam && width > 0 ? cam->current_width / width : 1;
}

}  // namespace

void HelpCallback::perform(World& world, int event) const {
    if (event < 0) return;
    if (id.valid()) world.perform_user(id, event);
    if (!type_name.empty())
        for (Entity* e : world.all(type_name))
            if (e->alive()) world.perform(e, Event::user(event));
}

void help_hand::on_create() {
    set_sprite(loadSprite("UI/help/help_hand.png", "spr_help_hand"));
    image_speed = 0;
    image_index = open_frame;
    image_alpha = 0;
    set_scale(scale_max);
}

void help_hand::on_user_event(int n) {
    if (n == start_event) {
        phase_ = Phase::FadeIn;
        ticks_ = 0;
        set_alarm(animation_alarm, 1);
    } else if (n == press_event) {
        act();
    }
}

void help_hand::on_alarm(int n) {
    if (n == animation_alarm) step_animation();
}

void help_hand::step_animation() {
    ++ticks_;
    switch (phase_) {
        case Phase::FadeIn:
            image_alpha = static_cast<double>(ticks_) / fade_steps;
            set_scale(logical_scale());
            if (ticks_ == fade_steps) {
                phase_ = Phase::Press;
                ticks_ = 0;
            }
            break;
        case Phase::Press:
            if (ticks_ > press_steps) {  // the frame after the last press step
                world().perform(this, Event::user(press_event));
                return;
            }
            image_index = pressing_frame;
            set_scale(scale_max - scale_step * ticks_);
            break;
        case Phase::Hold:  // the hold has run out or the drag has reached its end
            phase_ = Phase::Release;
            ticks_ = 0;
            step_animation();
            return;
        case Phase::Release:
            image_index = open_frame;
            set_scale(scale_min + scale_step * ticks_);
            if (ticks_ == 1) release_target();
            if (ticks_ == press_steps) {
                phase_ = Phase::FadeOut;
                ticks_ = 0;
                callback_object.perform(world(), callback_event);
                if (!alive()) return;
            }
            break;
        case Phase::FadeOut:
            image_alpha = 1 - static_cast<double>(ticks_) / fade_steps;
            set_scale(logical_scale());
            if (ticks_ == fade_steps) phase_ = Phase::End;
            break;
        case Phase::End:
            destroy();
            return;
        case Phase::Idle:
            return;
    }
    set_alarm(animation_alarm, 1);
}

void help_hand::act() {
    phase_ = Phase::Hold;
    ticks_ = 0;
    if (my_type == "drag")
        path_setup_and_start(*this, _path, _speed, path_points_array);
    else
        set_alarm(animation_alarm, my_type == "hold" ? hold_hold_frames : click_hold_frames);
    Entity* target = world().get(object_to_interract);
    if (!target) return;
    auto* touchable = world().get<mtObj>(object_to_interract);
    if (touchable) {
        touchable->mt_mouse_x = x;
        touchable->mt_mouse_y = y;
    }
    world().perform(target, {EventKind::LeftPress, 0});
    if (touchable && touchable->alive()) touchable->md = true;
}

void help_hand::release_target() {
    const EntityId target = std::exchange(object_to_interract, no_entity);
    Entity* e = world().get(target);
    if (!e) return;
    world().perform(e, {EventKind::LeftRelease, 0});
    if (e->alive()) world().perform(e, {EventKind::GlobalRelease, 0});
}

void help_hand::on_end_step() {
    // During a drag the target rides with the hand, where a finger would hold it.
    if (my_type != "drag") return;
    auto* target = world().get<mtObj>(object_to_interract);
    if (!target) return;
    target->mt_mouse_x = target->x = x;
    target->mt_mouse_y = target->y = y;
}

void help_hand::on_path_end() {
    if (phase_ == Phase::Hold) set_alarm(animation_alarm, 1);
}

void help_hand::set_scale(double logical) {
    start_xscale_for_camera = start_yscale_for_camera = logical;
    image_xscale = image_yscale = logical * zoom_factor();
}

double help_hand::logical_scale() const {
    return start_xscale_for_camera.value_or(scale_max);
}

EntityId show_help(const std::vector<double>& points, std::string_view type, HelpCallback cb_entity,
                   int cb_event, EntityId target) {
    if (type != "click" && type != "hold" && type != "drag") {
        logging(log_error, "Error : scr show_help : wrong type : " + std::string(type));
        return no_entity;
    }
    const std::size_t least = type == "drag" ? 4 : 2;
    if (points.size() < least) {
        logging(log_error, "Error : scr show_help : wrong number of points : " +
                               std::to_string(points.size()) + "/" + std::to_string(least));
        return no_entity;
    }
    World& world = engine().world();
    const double depth = get_min_depth() - 3;
    auto* hand = world.create<help_hand>(points[0], points[1], depth);
    hand->my_type = std::string(type);
    hand->path_points_array = points;
    hand->callback_object = std::move(cb_entity);
    hand->callback_event = cb_event;
    hand->object_to_interract = target;
    world.perform(hand, Event::user(start_event));
    return hand->id();
}

void help_stop(EntityId entity) {
    World& world = engine().world();
    for (help_hand* hand : world.all<help_hand>()) hand->destroy();
    if (Entity* e = world.get(entity)) e->set_alarm(hint_timer_alarm, 0);
}

void help_stop() {
    const EventContext* running = engine().world().current_event();
    help_stop(running && running->entity ? running->entity->id() : no_entity);
}

}  // namespace lt
