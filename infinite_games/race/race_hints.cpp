// The race's two hints: a hand that holds the middle of the screen when the child has not held
// it for a while, and a hand that taps the horn while birds are in view.

#include "curriculum/ui/help_hand.h"
#include "infinite_games/race/race_btn_horn.h"
#include "infinite_games/race/race_control.h"
#include "infinite_games/race/race_scenery.h"
#include "services/analytics/game_events.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"
#include "shell/sound/fsnd.h"

namespace lt {

namespace {

bool bird_in_view() {
    for (const race_bird* b : engine().world().all<race_bird>())
        if (b->visible && !b->flying) return true;
    return false;
}

}  // namespace

void race_control::on_alarm(int n) {
    if (n == 0) room_goto_ext("rm_menu");  // no track can be ridden
    if (n == 10) hold_hint();
    if (n == 11) horn_hint();
}

void race_control::hold_hint() {
    show_help({512, 288}, "hold");
    if (!world().get(help_snd_obj)) help_snd_obj = snd_lfplay("g_race_2");
    on_user_event(14);
    if (g().setting.number("race_tutor_help", 0) > 0.5) {
        g().setting.set("race_tutor_help", 0);
        g().setting.save();
    }
    ez_send_event("scooter", "0_hint");
}

void race_control::show_horn_hint() {
    if (const race_btn_horn* horn = world().first<race_btn_horn>())
        show_help({horn->xstart, horn->ystart}, "click");
    snd_lfplay("g_race_3");
}

void race_control::horn_hint() {
    if (btn_horn_tapped) return;
    if (horn_tutor_help) {
        if (!world().exists<help_hand>() && bird_in_view()) show_horn_hint();
        set_alarm(11, seconds(5));
    } else if (!horn_help_showed) {
        if (world().exists<help_hand>()) {
            set_alarm(11, seconds(2));
        } else if (bird_in_view()) {
            if (alarm(10) > 0) set_alarm(10, alarm(10) + seconds(g().help_timer));
            show_horn_hint();
            horn_help_showed = true;
        } else {
            set_alarm(11, seconds(0.5));
        }
    }
}

}  // namespace lt
