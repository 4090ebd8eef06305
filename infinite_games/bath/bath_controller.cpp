/*
 * Runs a round of the bath game, from choosing its letter to restarting the room. Alarm 0 sends up
 * bubbles that alternate between letters and toys, and popping the round's letter adds to the soap
 * count that decides when spawning gives way to the ending. Bubbles, voices, the character and the
 * interstitial report back through numbered user events, so those numbers are shared with the code
 * that sends them. The tutorial uses the same flow, but holds back the round's letter and disables
 * taps at first.
 */
#include "infinite_games/bath/bath_controller.h"

#include "curriculum/ui/help_hand.h"
#include "curriculum/ui/static_sprite.h"
#include "curriculum/use_counts.h"
#include "infinite_games/bath/bath_assets.h"
#include "infinite_games/bath/bath_bubble.h"
#include "infinite_games/bath/bath_bubbles.h"
#include "infinite_games/bath/bath_character.h"
#include "infinite_games/bath/bath_item.h"
#include "infinite_games/bath/bath_soap.h"
#include "infinite_games/bath/bath_toys.h"
#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"
#include "services/ads/show_inter.h"
#include "services/analytics/game_events.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/rooms/room_change.h"
#include "shell/sound/fsnd.h"
#include "shell/sound/snd.h"
#include "shell/sound/voice_queue.h"

namespace lt {

namespace {

constexpr long first_delay_min = 25, first_delay_max = 35, delay_min = 30, delay_max = 35;
constexpr long spawn_x_min = 495, spawn_x_max = 710, spawn_y_min = 300, spawn_y_max = 370;
constexpr int tutorial_letters_counter = -15;  // no target before the tutorial's intro ends
constexpr int restart_voice_delay = 10;
constexpr double foam_line_x = 255, foam_line_y = 470, shelf_x = 265, shelf_y = 250;
constexpr double hint_above = 30;

const char* const group = "soap_bubbles";

}  // namespace

bath_controller* bath_ctl() {
    return engine().world().first<bath_controller>();
}

void bath_controller::on_create() {
    ss_start();
    Random& random = engine().random();
    // The letter is chosen first because the character and the soap both take their pictures from
    // it below.
    true_symbol = get_unused_letter();
    logging(log_info, "BATH START, SYMBOL: " + true_symbol);
    tutorial = g().setting.number("tutor_bath", 0) > 0.5;
    items_name.assign(bath_toys.begin(), bath_toys.end());
    used_items = items_name;
    spawn_bubble_delay = static_cast<int>(random.irandom_range(first_delay_min, first_delay_max));

    create_obj_sprite(512, 288, load_bath_background(), depth_bg);
    create_obj_sprite(foam_line_x, foam_line_y, load_bath_foam_line(), depth_foam);
    auto* c = world().create<bath_character>(character_x, character_y, depth_character);
    c->attach_soap(true_symbol);
    character = c->id();
    create_obj_sprite(shelf_x, shelf_y, load_bath_shelf(), depth_shelf);
    auto* bar = world().create<bath_soap>(0, 0, depth_soap);
    bar->set_letter(true_symbol);
    soap = bar->id();

    set_alarm(0, spawn_bubble_delay);
    if (tutorial) {
        snd_lfplay("g_bath_1", id(), 1);
        letters_counter = tutorial_letters_counter;
    } else if (g().room_pre == "rm_game_bath") {
        snd_lfplay("g_bath_5", id(), 1, restart_voice_delay);
    } else {
        snd_qlfplay(id(), 1, {"g_bath_1", "g_bath_2"});
    }
    ez_send_event(group, "1_enter");
}

void bath_controller::on_alarm(int n) {
    if (n != 0) return;
    on_user_event(0);
    // The alarm takes the delay drawn earlier, and a new one is drawn afterwards. A first delay of
    // 28 is therefore used twice before the range of 30 to 35 applies.
    set_alarm(0, spawn_bubble_delay);
    spawn_bubble_delay = static_cast<int>(engine().random().irandom_range(delay_min, delay_max));
}

void bath_controller::on_user_event(int n) {
    switch (n) {
        case 0:
            spawn_bubble();
            break;
        case 1:
            intro_over();
            break;
        case 2:
            target_up();
            break;
        case 3:
            tutorial = false;
            for (bath_bubble* b : world().all<bath_bubble>()) b->mt_enable = true;
            break;
        case 4:
            end_round();
            break;
        case 5:
            room_goto_ext("rm_game_bath");
            break;
        default:
            break;
    }
}

std::string bath_controller::draw_letter() {
    const std::vector<std::string>& order = g().letters_order;
    std::string letter;
    // The round's letter is redrawn here, so that the counter below decides when it comes. The
    // size check keeps a one-letter order from looping forever.
    do {
        letter = engine().random().choose(order);
    } while (letter == true_symbol && order.size() > 1);
    ++letters_counter;
    // The third letter since the last target is the target half the time, and the fourth always
    // is. The tutorial's start at -15 puts off the first chance to the 18th letter.
    if ((letters_counter == 3 && engine().random().irandom(1) == 1) || letters_counter >= 4) {
        letter = true_symbol;
        letters_counter = 0;
    }
    return letter;
}

std::string bath_controller::draw_toy() {
    // Toys are drawn without replacement, so none repeats until the whole list has been used and
    // is refilled.
    if (used_items.empty()) used_items = items_name;
    const auto i = static_cast<std::size_t>(
        engine().random().irandom(static_cast<long>(used_items.size()) - 1));
    std::string toy = used_items[i];
    used_items.erase(used_items.begin() + static_cast<long>(i));
    return toy;
}

void bath_controller::spawn_bubble() {
    Random& random = engine().random();
    const double x = static_cast<double>(random.irandom_range(spawn_x_min, spawn_x_max));
    const double y = static_cast<double>(random.irandom_range(spawn_y_min, spawn_y_max));
    auto* bubble = world().create<bath_bubble>(x, y, depth_bubble);
    auto* item = world().create<bath_item>(x, y, depth_item);
    const bool letter = items_counter % 2 == 0;
    const std::string name = letter ? draw_letter() : draw_toy();
    bubble->target_item = item->id();
    bubble->target_item_name = name;
    bubble->start(letter ? "pink" : "white");
    item->start(name);
    ++items_counter;
    // In the tutorial, bubbles ignore taps until event 3 enables them all and ends the tutorial.
    if (tutorial && soap_counter == 0) bubble->mt_enable = false;
}

void bath_controller::intro_over() {
    if (!tutorial) return;
    // Rounding down to an even count makes the next bubble a letter, so 7 becomes 6. With the
    // letter counter at 3, the next draw raises it to 4 and must give the round's letter.
    items_counter -= items_counter % 2;
    letters_counter = 3;
    snd_lfplay("g_bath_2");
    set_alarm(0, seconds(1));
}

void bath_controller::target_up() {
    const Entity* b = world().get(calling_bubble);
    if (!b) return;
    // The tutorial's hand is given this controller's type, event 3 and the bubble. Outside the
    // tutorial a plain hand appears, and only after the previous target escaped.
    if (tutorial)
        show_help({b->x, b->y - hint_above}, "click", bath_controller::static_type(), 3, b->id());
    else if (last_true_letter_missed)
        show_help({b->x, b->y - hint_above}, "click");
}

void bath_controller::target_popped(const bath_item& item) {
    ++soap_counter;
    last_true_letter_missed = false;
    ez_send_event(group, "2_tap_bubble_" + std::to_string(soap_counter));
    // A target still rising after the last needed one can be popped too: it is counted and
    // reported, but sends no foam.
    if (soap_counter <= soap_max)
        world().create<bath_bubbles>(item.x, item.y, bath_bubbles::depth_burst);
    if (soap_counter == soap_max) {
        set_alarm(0, 0);
        randomInsp();
    }
}

void bath_controller::end_round() {
    logging(log_debug, "ending");
    // The flag is cleared at the end of a round, so a child who leaves during the tutorial gets it
    // again next time.
    g().setting.set("tutor_bath", 0);
    g().setting.save();
    decrease_letter_priority(true_symbol);
    // Event 5, passed along here, is the one that enters the room again for the next round.
    show_inter(true, id(), 5);
}

void bath_controller::on_room_end() {
    // The room is only kept aside while the interstitial shows; the round ends after it.
    if (world().room_persistent()) return;
    // Leaving for the menu counts as a failed exit, and any other destination, including a restart
    // of this room, as a success.
    ez_send_event(group, g().room_next_ == "rm_menu" ? "101_exit_fail" : "100_exit_success");
    ez_send_event(group, "102_exit");
}

void bath_controller::on_destroy() {
    ss_stop();
}

}  // namespace lt
