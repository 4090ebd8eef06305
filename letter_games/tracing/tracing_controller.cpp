/*
 * Sets up the tracing room and times its opening with alarms. Alarm 0 creates the character, alarm
 * 2 leads to the intro by a voice line or by alarm 3, and alarm 1 builds the strokes once the
 * letter picture is opaque. Building them releases the waiting character, which then calls back
 * through user event 0 at the start of each stroke to have its items placed. The stroke number is
 * copied at that moment, so the exit events can still report it after the character is gone.
 */
#include "letter_games/tracing/tracing_controller.h"

#include <algorithm>
#include <cmath>

#include "letter_games/tracing/stroke_lookup.h"
#include "letter_games/tracing/stroke_samples.h"
#include "letter_games/tracing/tracing_assets.h"
#include "letter_games/tracing/tracing_character.h"
#include "letter_games/tracing/tracing_element.h"
#include "letter_games/tracing/tracing_item.h"
#include "letter_games/tracing/tracing_show_item.h"
#include "platform/input/input.h"
#include "services/analytics/game_events.h"
#include "services/analytics/metrics.h"
#include "shell/draw/safe_sprite.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/sound/fsnd.h"
#include "shell/sound/snd.h"

namespace lt {

namespace {

constexpr double symbol_fade_step = 0.05;

}  // namespace

tracing_controller* tracing_control() { return engine().world().first<tracing_controller>(); }

// A missing setting reads as 0, so the tutorial is due only where it was switched on;
// finish_tracing sets it back to 0.
bool tracing_tutorial_due() { return g().setting.number("tutor_tracing", 0) > 0.5; }

void send_contour_event(int n, const char* value) {
    ez_send_event("{letter}", "contour_" + std::to_string(n), value);
}

void tracing_controller::on_create() {
    ss_start();
    logging(log_debug, "START TRACING");
    const Input& in = engine().input();
    dev_mode = engine().options().os == Os::Desktop &&
               (in.key_held(keys::shift_left) || in.key_held(keys::shift_right));
    symbol_name = g().current_letter;
    symbol_sprite = load_tracing_letter(symbol_name);
    symbol_color = get_symbol_color(symbol_name);
    background_sprite = load_tracing_background(symbol_color);
    item_name = get_item_for_symbol(symbol_name);
    item_sprite = load_tracing_item(item_name);
    item_big_sprite = load_tracing_big_item(item_name);
    // Placement mode skips the intro, the fade and the character: the letter is whole from the
    // start and the parts are built by alarm 1.
    if (dev_mode) {
        spawn_symbol = true;
        symbol_alpha = 1;
        symbol_spawned = true;
        set_alarm(1, 1);
    } else {
        set_alarm(0, 1);
    }
    set_alarm(2, seconds(1.0 / 3));
    ez_send_event("{letter}", "enter", metrics().metrics_level_enter_source);
}

void tracing_controller::on_alarm(int n) {
    switch (n) {
        case 0:
            world().create<tracing_character>(character_spawn_x, g().view_y - 100,
                                              depth_character);
            break;
        case 1: build_strokes(); break;
        case 2:
            if (dev_mode) break;
            if (tracing_tutorial_due())
                snd_lfplay("g_write_tutor_1", id(), 1, 15);
            else
                set_alarm(3, seconds(1));
            break;
        case 3: on_user_event(1); break;
        default: break;
    }
}

void tracing_controller::on_user_event(int n) {
    if (n == 0) place_items();
    if (n == 1) world().create<tracing_show_item>(symbol_x, symbol_y, -10);
}

void tracing_controller::build_strokes() {
    const auto parts = get_symbol_parts_pos(symbol_name);
    for (int i = 0; i < MAX_ELEMENTS; ++i) {
        const auto points = get_path_for_element(stroke_key(symbol_name, i));
        // An index without points gets no element. Since the character looks up the next index
        // after each stroke, it stops at the first gap.
        if (!points) continue;
        // When the letter has no placements, or fewer than i + 1, the part falls back to the
        // default placement.
        const PartPlacement part = parts && i < static_cast<int>(parts->size())
                                       ? (*parts)[static_cast<std::size_t>(i)]
                                       : PartPlacement{};
        auto* e = world().create<tracing_element>(part.x, part.y, part.depth);
        e->index = i;
        e->mt_enable = dev_mode;
        e->my_path = stroke_samples(*points, part);
        e->set_sprite(load_tracing_part(symbol_name, i));
    }
    // Set last, because the character jumps to element 0's first sample and needs the elements to
    // exist.
    for (tracing_character* c : world().all<tracing_character>()) c->can_go_to_symbol = true;
}

void tracing_controller::place_items() {
    const tracing_character* c = tracing_walker();
    if (!c || !c->character_path) return;
    current_element = c->current_element;
    const double length = c->character_path->length();
    int number = 0;
    // Starts one spacing in and stops short of the end, so no item lies on either end point. A
    // path of 3.5 spacings gets items at 1, 2 and 3 spacings, numbered 0, 1 and 2; one no longer
    // than a spacing gets none.
    for (double d = item_spacing; d < length; d += item_spacing) {
        const PathPoint p = c->character_path->point_at(d / length);
        auto* item = world().create<tracing_item>(p.x, p.y, -10);
        item->my_number = number++;
    }
}

void tracing_controller::on_draw() {
    safe_draw_sprite(background_sprite, 0, 512, 288);
    if (!spawn_symbol) return;
    if (!symbol_spawned) {
        // The fade advances by 0.05 a draw, about 20 draws from clear to opaque. symbol_spawned
        // then closes this block, so alarm 1 is set once and the strokes are not built twice.
        symbol_alpha = std::min(1.0, symbol_alpha + symbol_fade_step);
        if (symbol_alpha >= 1) {
            symbol_spawned = true;
            set_alarm(1, 1);
        }
    }
    safe_draw_sprite_ext(symbol_sprite, 0, symbol_x, symbol_y, 1, 1, 0, c_white, symbol_alpha);
}

void tracing_controller::on_room_end() {
    // Only leaving for the menu counts as a failure. Before the first stroke current_element is 0,
    // so both events go out under contour_0.
    const char* result = g().room_next_ == "rm_menu" ? "101_exit_fail" : "100_exit_success";
    send_contour_event(current_element, result);
    send_contour_event(current_element, "102_exit");
}

void tracing_controller::on_destroy() { ss_stop(); }

}  // namespace lt
