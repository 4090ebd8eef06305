// The tracing character while a stroke is in play: the walk animation, the tutorial
// demonstration, the drag rule that lets the finger lead it, the stop rule, its touches and hints.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "curriculum/ui/help_hand.h"
#include "letter_games/tracing/stroke_lookup.h"
#include "letter_games/tracing/tracing_character.h"
#include "letter_games/tracing/tracing_controller.h"
#include "letter_games/tracing/tracing_element.h"
#include "letter_games/tracing/tracing_item.h"
#include "letter_games/tracing/tracing_mask.h"
#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/sound/fsnd.h"

namespace lt {

namespace {

constexpr double leave_distance = 150;  // a finger further away must be on the stroke's pixels
constexpr double follow_gain = 3, follow_min = 3, follow_max = 35;
constexpr double demo_follow_gain = 4.5;
constexpr double demo_slow_speed = 2, demo_speed = 5, hint_speed = 4;
constexpr std::size_t demo_slow_samples = 15;
constexpr int alarm_hint = 1;

double angle_between(double ax, double ay, double bx, double by) {
    const double d = std::atan2(ay, ax) - std::atan2(by, bx);
    return std::abs(std::remainder(d, 2 * std::numbers::pi)) * 180 / std::numbers::pi;
}

// A "drag" hint hand over flat points at `speed` room units a frame; none below two points.
EntityId show_drag_hint(const std::vector<double>& points, double speed) {
    const EntityId hand = show_help(points, "drag");
    if (auto* h = engine().world().get<help_hand>(hand)) h->_speed = speed;
    return hand;
}

}  // namespace

double tracing_character::stroke_fraction() const {
    return on_stroke() ? path_position : 0;
}

std::pair<double, double> tracing_character::pointer() const {
    if (const auto* m = engine().world().get<tracing_mask>(mask); m && m->mt_devId_p >= 0)
        return {m->mt_mouse_x, m->mt_mouse_y};
    return {mt_mouse_x, mt_mouse_y};
}

void tracing_character::walk_animation() {
    if (!on_stroke()) return;
    const std::string a = animation();
    if (a == "action_jump_up_2" || a == "action_jump_down_2") return;
    if (path_speed == 0) {
        if (const auto rest = idle_actions.find(a); rest != idle_actions.end())
            play(rest->second, true);
        return;
    }
    const std::string_view walk = walk_at(trigger_data, stroke_fraction());
    if (!walk.empty() && walk != a) play(walk, true);
}

void tracing_character::on_user_event(int n) {
    if (n != 0 || !tracing_tutorial_due()) return;
    snd_lfplay("g_write_tutor_3");
    std::vector<double> points;
    if (character_path)
        for (const PathPoint& p : character_path->points()) {
            points.push_back(p.x);
            points.push_back(p.y);
        }
    const std::size_t samples = points.size() / 2;
    demo_hand = show_drag_hint(points, samples < demo_slow_samples ? demo_slow_speed : demo_speed);
    help_tracing = true;
}

void tracing_character::demonstration_step() {
    if (const auto* hand = world().get<help_hand>(demo_hand)) {
        if (hand->image_index == 1) path_speed = demo_follow_gain * hand->_speed;
        return;
    }
    help_tracing = false;
    set_touch(true);
}

void tracing_character::drag_rule() {
    if (!md || !on_stroke()) return;
    const auto [px, py] = pointer();
    if (px == start_dragging_x || py == start_dragging_y) return;
    const double p = stroke_fraction();
    const double dx = px - x, dy = py - y;
    const double dist = std::hypot(dx, dy);
    if (p < path_auto_end_pos) {
        const tracing_element* part = tracing_element_at(current_element - 1);
        if (dist > leave_distance && !(part && part->hit_point(px, py, true))) {
            path_speed = 0;
            return;
        }
        const auto& points = character_path->points();
        if (points.empty()) return;
        const std::size_t ahead = std::min<std::size_t>(
            static_cast<std::size_t>(std::floor(p * static_cast<double>(points.size()))) + 1,
            points.size() - 1);
        const PathPoint& next = points[ahead];
        if (angle_between(next.x - x, next.y - y, dx, dy) >= 90) {
            path_speed = 0;
            return;
        }
    }
    if (p == 0) send_contour_event(current_element, "2_start");
    path_speed = std::clamp(follow_gain * dist, follow_min, follow_max);
}

void tracing_character::stop_rule() {
    if (!md && on_stroke() && stroke_fraction() < path_auto_end_pos) path_speed = 0;
}

void tracing_character::on_left_press() {
    press(mt_mouse_x, mt_mouse_y);
}

void tracing_character::on_global_release() {
    release();
}

void tracing_character::press(double px, double py) {
    if (md) return;
    md = true;
    start_dragging_x = px;
    start_dragging_y = py;
    if (!help_tracing) {
        set_alarm(alarm_hint, 0);
        help_stop(id());
    }
}

void tracing_character::release() {
    if (!md) return;
    md = false;
    set_alarm(alarm_hint, seconds(g().help_timer));
}

void tracing_character::hint() {
    set_alarm(alarm_hint, seconds(g().help_timer));
    if (md || !on_stroke()) return;
    help_sounds = world().exists<tracing_item>()
                      ? std::vector<std::string>{"g_write_1", "g_write_3", "g_write_6", "g_write_4"}
                      : std::vector<std::string>{"g_write_1", "g_write_6"};
    help_sound_index = (help_sound_index + 1) % static_cast<int>(help_sounds.size());
    snd_lfplay(help_sounds[static_cast<std::size_t>(help_sound_index)]);
    const auto& samples = character_path->points();
    std::vector<double> points;
    for (std::size_t i = static_cast<std::size_t>(
             std::max(0, passed_point_index(stroke_fraction(), samples.size())));
         i < samples.size(); ++i) {
        points.push_back(samples[i].x);
        points.push_back(samples[i].y);
    }
    show_drag_hint(points, hint_speed);
}

}  // namespace lt
