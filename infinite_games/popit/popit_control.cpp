/*
 * Runs the boards as a chain of user events and alarms. Event 0 lays out a board and each finished
 * pop arrives as event 1; the last pop starts the closing animations and sets alarm 0 for the
 * praise. Event 15 then closes the board and calls event 0 for the next one. A hint timer runs
 * beside this chain and is restarted by each pop that leaves the board unfinished.
 */
#include "infinite_games/popit/popit_control.h"

#include <algorithm>

#include "curriculum/ui/help_hand.h"
#include "curriculum/words.h"
#include "infinite_games/popit/popit_assets.h"
#include "infinite_games/popit/popit_bubble.h"
#include "infinite_games/popit/popit_bubbles_info.h"
#include "infinite_games/popit/popit_carpet.h"
#include "infinite_games/popit/popit_letter.h"
#include "platform/input/input.h"
#include "platform/runtime/engine.h"
#include "services/ads/show_inter.h"
#include "services/analytics/game_events.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/sound/fsnd.h"
#include "shell/sound/snd.h"
#include "shell/transitions/trans_fade.h"
#include "shell/view/g_background.h"

namespace lt {

namespace {

constexpr const char* group = "popit";

}  // namespace

// The tutorial and the hint both ask here, so they point at the same dome. A dome in the middle of
// its pop is passed over already.
popit_bubble* popit_first_dome_left() {
    for (popit_bubble* d : popit_domes_in_order())
        if (!d->pressed && !d->blown) return d;
    return nullptr;
}

void popit_control::on_create() {
    ss_start();
    help_snd = snd_lfplay("g_pop_it_1");
    // A missing setting reads as 0, so the tutorial runs only where a value above 0.5 has been
    // stored.
    tutorial = g().setting.number("tutor_popit", 0) > 0.5;
    if (tutorial) set_alarm(1, seconds(1));
    on_user_event(0);
}

void popit_control::on_user_event(int n) {
    switch (n) {
        case 0:
            start_board();
            break;
        case 1:
            count_pop();
            break;
        case 2:
            stop_hint();
            break;
        case 14:
            set_alarm(10, seconds(g().help_timer));
            break;
        case 15:
            end_board();
            break;
        default:
            break;
    }
}

void popit_control::on_alarm(int n) {
    if (n == 0) {
        randomInsp(id(), 15, 15);
    } else if (n == 1) {
        // If a pop has finished within the first second, the player needs no showing and the hand
        // stays away.
        popit_bubble* d = bubbles_tapped == 0 ? popit_first_dome_left() : nullptr;
        if (d) show_help({d->x, d->y}, "click", {}, -1, d->id());
    } else if (n == 10) {
        if (popit_bubble* d = popit_first_dome_left()) {
            current_hint_bubble = d->id();
            help_snd = snd_lfplay("g_pop_it_2");
            show_help({d->x, d->y}, "click");
        }
        // Sets the timer again even when no dome was left to point at, so the hint repeats until
        // something resets it.
        on_user_event(14);
    }
}

namespace {

// Desktop builds: Ctrl held as a board starts hands the room to the layout editor (a developer
// tool registered only there).
bool layout_editor_requested() {
    const Input& in = engine().input();
    return engine().device().is_desktop() &&
           (in.key_held(keys::ctrl_left) || in.key_held(keys::ctrl_right)) &&
           engine().types().find("popit_debug_control") != nullptr;
}

}  // namespace

void popit_control::start_board() {
    ez_send_event(group, "1_enter");
    ++iteration_number;
    if (iteration_number > 1) trans_fade(0.1);
    bubbles_tapped = 0;
    bubbles_max = 0;
    bubbles_pos.clear();
    for (popit_bubble* d : world().all<popit_bubble>()) d->destroy();
    bubble_objects_array.clear();

    // Must run before the letter entity is updated below, because it chooses current_letter.
    const PopitLetterLayout* layout = draw_letter();
    // The letter's id is unset until the scenery exists, so this holds on the first board; later
    // boards keep the scenery and only change the picture.
    if (!world().get(letter)) make_scenery();
    if (auto* l = world().get<popit_letter>(letter)) {
        l->my_letter = current_letter;
        world().perform(l, Event::user(0));
    }
    if (layout_editor_requested()) {
        world().create("popit_debug_control", x, y, depth);
        destroy();
        return;
    }
    // bubbles_max is still 0 here, so an empty board never counts as complete.
    if (!layout) return;

    bubbles_pos = *layout;
    bubbles_max = popit_dome_count(bubbles_pos);
    const std::string skin = is_vowel_letter(current_letter) ? "red" : "blue";
    for (std::size_t p = 0; p < bubbles_pos.size(); ++p) {
        std::vector<EntityId>& ids = bubble_objects_array.emplace_back();
        for (std::size_t i = 0; i < bubbles_pos[p].size(); ++i) {
            const PopitDome& dome = bubbles_pos[p][i];
            auto* d = world().create<popit_bubble>(dome.x, dome.y, -1);
            d->my_skin = skin;
            d->my_part = static_cast<int>(p);
            d->ind = static_cast<int>(i);
            d->my_nodes = dome.nodes;
            // The dome loads its skin in this event, so my_skin has to be set before it.
            world().perform(d, Event::user(0));
            ids.push_back(d->id());
        }
    }
    on_user_event(14);
}

// Takes letters from the bag until one has a layout; a letter without one is skipped (its error
// is logged), at most a whole bag of them, so a broken table cannot loop for ever. When only the
// letter just played has a layout, it comes again.
const PopitLetterLayout* popit_control::draw_letter() {
    for (std::size_t tries = 0; tries < g().letters_order.size(); ++tries) {
        const std::string next = take_from_bag();
        if (next.empty()) break;
        if (const PopitLetterLayout* layout = popit_get_bubbles_info(next)) {
            current_letter = next;
            return layout;
        }
    }
    // On the first board current_letter is just its initial "a", not a letter that was played, so
    // the fallback applies from the second board on.
    if (iteration_number > 1)
        if (const PopitLetterLayout* layout = popit_get_bubbles_info(current_letter)) return layout;
    logging(log_error, "popit: no letter of the bag has a layout; the board stays empty");
    return nullptr;
}

// Refills the bag only when it is empty. With 26 letters the first filling gives 26 draws, and a
// later one 25, since the last letter played is taken out.
std::string popit_control::take_from_bag() {
    if (bag.empty()) {
        bag = g().letters_order;
        engine().random().shuffle(bag);
        // The letter just played does not come back at once.
        if (iteration_number > 1) std::erase(bag, current_letter);
    }
    // Still empty after a refill when the letter list is empty or holds only the letter just
    // played; the empty string tells draw_letter to stop.
    if (bag.empty()) return {};
    std::string next = bag.front();
    bag.erase(bag.begin());
    return next;
}

// Depths run from 20 at the back to 0 for the letter; the domes are made at -1, in front of it.
void popit_control::make_scenery() {
    World& w = world();
    auto* back = w.create<g_background>(512, 288, 20);
    back->image = load_popit_background();
    w.perform(back, Event::user(0));
    bg = back->id();
    carpet = w.create<popit_carpet>(512, 325, 19)->id();
    auto* over = w.create<g_background>(512, 288, 18);
    over->image = load_popit_toys();
    w.perform(over, Event::user(0));
    toys = over->id();
    letter = w.create<popit_letter>(512, 285, 0)->id();
}

void popit_control::count_pop() {
    ++bubbles_tapped;
    // On a tutorial board the first pop belongs to the guiding hand, so the start is reported at
    // the second pop; otherwise at the first.
    if (bubbles_tapped == 1 + (tutorial ? 1 : 0)) ez_send_event(group, "2_start");
    // With 12 domes, pops 1 to 11 restart the hint timer and return here; the 12th goes on to the
    // finish.
    if (bubbles_tapped < bubbles_max) {
        on_user_event(14);
        return;
    }
    set_alarm(0, seconds(2));
    for (popit_bubble* d : world().all<popit_bubble>()) world().perform(d, Event::user(1));
    snd("na_pop_it_1");
    ez_send_event(group, "3_finish");
}

void popit_control::stop_hint() {
    // The line may have ended by itself, so it is looked up by id and stopped only if it still
    // exists.
    help_stop(id());
    if (const fsnd* line = world().get<fsnd>(help_snd)) engine().audio().stop(line->sound);
}

void popit_control::end_board() {
    ez_send_event(group, "100_exit_success");
    ez_send_event(group, "102_exit");
    // One finished board ends the tutorial, and saving the 0 keeps it from returning in the next
    // run.
    tutorial = false;
    g().setting.set("tutor_popit", 0);
    g().setting.save();
    // Must come before event 0, which raises iteration_number: with 3 boards per interstitial it
    // shows after boards 3, 6 and 9.
    if (iteration_number % iterations_for_inter == 0) show_inter(true);
    on_user_event(0);
}

void popit_control::on_room_end() {
    // The interstitial's curtain keeps the room alive and brings it back as it was.
    if (world().room_persistent()) return;
    ss_stop();
    // A finished board whose praise has not ended yet still counts as finished.
    ez_send_event(group, board_complete() ? "100_exit_success" : "101_exit_fail");
    ez_send_event(group, "102_exit");
}

}  // namespace lt
