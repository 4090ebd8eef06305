#include "letter_games/find_woods/wood_entity.h"

#include <array>

#include "curriculum/ui/help_hand.h"
#include "letter_games/find_woods/find_woods_assets.h"
#include "letter_games/find_woods/wood_controller.h"
#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/sound/snd.h"

namespace lt {

namespace {

// The insects' body colours, tinting the grey body and the curled-up ball.
constexpr std::array<int, 5> bug_colors = {make_color_rgb(20, 242, 250), make_color_rgb(255, 65, 6),
                                           make_color_rgb(243, 31, 254), make_color_rgb(76, 219, 7),
                                           make_color_rgb(70, 130, 255)};
constexpr std::array<const char*, 2> bug_body_slots = {"body_grey", "body_curled"};
constexpr std::array<const char*, 7> balloon_skins = {"blue",   "green", "orange", "pink",
                                                      "purple", "red",   "yellow"};
constexpr double run_point_speed = 30;  // percent of `bugs_speed`
constexpr double off_screen = 100;      // how far past the screen's edge the run ends
constexpr int balloon_still_min = 5, balloon_still_max = 20;

}  // namespace

bool wood_entity::is_bug() const {
    return entity == woods_bugs;
}

void wood_entity::on_user_event(int n) {
    if (n != 0) return;
    if (const wood_controller* ctl = wood_control()) set_sprite(ctl->spr_entity);
    if (is_bug())
        dress_bug();
    else
        dress_balloon();
}

void wood_entity::dress_bug() {
    Random& r = engine().random();
    const int color =
        bug_colors[static_cast<std::size_t>(r.irandom(static_cast<long>(bug_colors.size()) - 1))];
    if (r.irandom(1) == 1) image_xscale = -1;
    const char* idle = r.irandom(10) < 9 ? "idle_1" : (r.irandom(1) == 0 ? "idle_2" : "idle_3");
    SkeletonInstance* s = skeleton();
    if (!s) return;
    for (const char* slot : bug_body_slots) s->set_slot_color(slot, color, 1);
    s->set_animation(idle, true);
    set_frame(r.random(s->frame_count()));
}

void wood_entity::dress_balloon() {
    Random& r = engine().random();
    image_speed = 0;
    set_alarm(alarm_float, static_cast<int>(r.irandom_range(balloon_still_min, balloon_still_max)));
    SkeletonInstance* s = skeleton();
    if (!s) return;
    s->set_animation("idle", true);
    set_frame(0);
    s->set_skin(balloon_skins[static_cast<std::size_t>(
        r.irandom(static_cast<long>(balloon_skins.size()) - 1))]);
}

void wood_entity::on_alarm(int n) {
    if (n == alarm_float) image_speed = 1;
    if (n == alarm_auto_tap) world().perform(this, {EventKind::LeftPress, 0});
}

void wood_entity::on_left_press() {
    if (tapped) return;
    logging(log_debug, "Click on entity");
    tapped = true;
    wood_controller* ctl = wood_control();
    if (ctl && ctl->total_clicked >= ctl->tutorial_auto_taps) help_stop(ctl->id());
    mt_enable = false;
    if (ctl) world().perform_user(ctl->id(), wood_controller::ev_tap_counted);
    if (is_bug()) {
        run_off();
        return;
    }
    snd("na_baloons_2");
    image_speed = 1;
    SkeletonInstance* s = skeleton();
    if (!s || !s->set_animation("boom", false)) destroy();
}

void wood_entity::run_off() {
    const double to =
        image_xscale < 0 ? g().view_x + g().game_width + off_screen : g().view_x - off_screen;
    bugs_path = make_path(false);
    bugs_path->add_point(x, y, run_point_speed);
    bugs_path->add_point(to, y, run_point_speed);
    path_start(bugs_path, bugs_speed);
    SkeletonInstance* s = skeleton();
    const std::string idle = s ? s->animation() : "idle_1";
    const char* action = "action_1";
    const char* sound = "na_bugs_2";
    if (idle == "idle_2" || idle == "idle_3") {
        action = idle == "idle_2" ? "action_5" : "action_7";
        sound = "na_bugs_4";
    } else if (engine().random().irandom(1) == 1) {
        action = "action_3";
        sound = "na_bugs_3";
    }
    if (s) s->set_animation(action, false);
    action_sound_id = snd(sound);
}

void wood_entity::on_animation_end() {
    SkeletonInstance* s = skeleton();
    if (!s || !tapped) return;
    const std::string a = s->animation();
    if (a == "boom") {
        destroy();
    } else if (a == "action_1") {
        s->set_animation("action", true);
    } else if (a == "action_3" || a == "action_5" || a == "action_7") {
        // The second half of the run: action_4, action_6 or action_8, twice as fast.
        s->set_animation("action_" + std::to_string(a.back() - '0' + 1), true);
        path_speed *= 2;
    }
}

void wood_entity::on_path_end() {
    bugs_path = nullptr;
    path_end();
    engine().audio().stop(action_sound_id);
    destroy();
}

}  // namespace lt
