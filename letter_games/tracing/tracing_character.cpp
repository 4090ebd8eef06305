/*
 * Runs the walking character as a chain of animations, paths and alarms, where the end of one
 * starts the next. It drops in, idles until the strokes exist, jumps to the first sample, then
 * repeats start_stroke, end_stroke and after_jump_up until no element is left and finish_tracing
 * destroys it. current_element links the steps: it is raised when a stroke starts, so during a
 * stroke it is both that stroke's number from 1 and the index of the next element. A character
 * created once the controller's tracing_finished is set takes the separate close-up branch
 * instead.
 */
#include "letter_games/tracing/tracing_character.h"

#include <algorithm>

#include "letter_games/props/character_sfx.h"
#include "curriculum/ui/disposable_animation.h"
#include "curriculum/ui/help_hand.h"
#include "letter_games/tracing/tracing_fx.h"
#include "letter_games/tracing/stroke_lookup.h"
#include "letter_games/tracing/tracing_assets.h"
#include "letter_games/tracing/tracing_basket.h"
#include "letter_games/tracing/tracing_controller.h"
#include "letter_games/tracing/tracing_element.h"
#include "letter_games/tracing/tracing_item.h"
#include "letter_games/tracing/tracing_mask.h"
#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/sound/fsnd.h"
#include "shell/sound/snd.h"
#include "shell/sound/voice_queue.h"

namespace lt {

namespace {

constexpr double drop_speed = 25, drop_to_y = 400;
constexpr double jump_onto_letter_speed = 64;
constexpr int jump_onto_letter_delay = 15;
constexpr int drop_sfx_frame = 30;
constexpr int landing_dust_frame = 25;
constexpr double walk_scale = 0.5;
constexpr double stroke_point_speed = 20;
constexpr double later_stroke_speed = 10;
constexpr int next_stroke_sfx_delay = 10;
constexpr double basket_y = 400, basket_speed = 16, basket_leave_speed = 100;
constexpr double close_up_rise_speed = 100, close_up_sink_speed = 64;
// The close-up is drawn this much larger; once risen it stands this much lower (its feet below
// the screen's bottom edge) and waves.
constexpr double close_up_scale = 2.4, close_up_drop = 200;

// Alarms: 0 the jump onto the letter, 1 the hint timer, 2 the jump sound.
constexpr int alarm_jump_onto_letter = 0, alarm_hint = 1, alarm_jump_sfx = 2;

PathRef line_path(double x1, double y1, double x2, double y2) {
    PathRef p = make_path(false);
    p->add_point(x1, y1);
    p->add_point(x2, y2);
    return p;
}

tracing_basket* basket() { return engine().world().first<tracing_basket>(); }

}  // namespace

tracing_character* tracing_walker() {
    // Only the walking character creates a mask, so a valid mask id tells it from the close-up
    // copy.
    for (tracing_character* c : engine().world().all<tracing_character>())
        if (c->mask.valid()) return c;
    return nullptr;
}

void tracing_character::on_create() {
    set_sprite(load_tracing_character());
    image_xscale = image_yscale = 1;
    mt_enable = false;
    const tracing_controller* ctl = tracing_control();
    // The close-up copy leaves here without a mask, a drop path or alarms, and waits for
    // start_close_up.
    if (ctl && ctl->tracing_finished) {
        close_up_ = true;
        return;
    }
    play(start_action);
    double start_frame = 0;
    if (SkeletonInstance* s = skeleton()) {
        start_frame = s->frame_count() / 3.0;
        set_frame(start_frame);
    }
    path_down = line_path(x, y - 1, x, drop_to_y);
    follow(path_down, drop_speed);
    // The drop animation begins a third of the way in, so the sound's delay is shortened by the
    // skipped frames. With 60 frames it starts at 20 and the alarm is set to 10; the lower bound
    // of 1 covers animations whose third reaches frame 30 or later.
    set_alarm(alarm_jump_sfx, std::max(1, drop_sfx_frame - static_cast<int>(start_frame)));
    auto* m = world().create<tracing_mask>(x, y, depth - 1);
    m->character = id();
    mask = m->id();
}

void tracing_character::play(std::string_view animation, bool loop) {
    if (SkeletonInstance* s = skeleton()) s->set_animation(animation, loop);
}

std::string tracing_character::animation() const {
    const SkeletonInstance* s = skeleton();
    return s ? s->animation() : std::string();
}

void tracing_character::follow(PathRef p, double speed) {
    // Stored before the move below, which gives the reference away; on_path_end needs it to tell
    // which path ended.
    followed_ = p;
    path_start(std::move(p), speed);
}

void tracing_character::set_touch(bool on) {
    mt_enable = on;
    if (auto* m = world().get<tracing_mask>(mask)) m->mt_enable = on;
}

void tracing_character::on_step() {
    if (close_up_) return;
    // The condition stays true for many frames after the landing, so the check for an existing
    // effect keeps a new one from being made on each of them.
    if (animation() == "action_jump_on_letter" && skeleton() &&
        skeleton()->frame() >= landing_dust_frame && !world().exists<disposable_animation>())
        create_disposable_fx(load_tracing_drop_effect(), x, y, depth - 1);
    walk_animation();
    if (help_tracing) {
        demonstration_step();
        return;
    }
    drag_rule();
    stop_rule();
}

void tracing_character::on_alarm(int n) {
    if (n == alarm_jump_onto_letter) {
        // Without a first element, or with one that has no samples, no path is started and the
        // character stays where it is.
        const tracing_element* first = tracing_element_at(0);
        if (first && !first->my_path.empty()) {
            path_go_to_symbol =
                line_path(x + 1, y, first->my_path.front().x, first->my_path.front().y);
            follow(path_go_to_symbol, jump_onto_letter_speed);
        }
    } else if (n == alarm_hint) {
        hint();
    } else if (n == alarm_jump_sfx) {
        jump_sfx();
    }
}

void tracing_character::on_animation_end() {
    const std::string a = animation();
    if (close_up_) {
        if (a == "action_close_up_1") {
            path_end();
            // The shift down happens while the figure changes to its waving pose; the sinking path
            // adds the same amount to its end so that it still finishes well below the screen.
            y += close_up_drop;
            play("idle9");
        } else if (a == "idle9") {
            play("action_close_up_2");
            path_blackout =
                line_path(x, y + 1, x, g().view_y + g().game_height + 300 + close_up_drop);
            follow(path_blackout, close_up_sink_speed);
            // The basket leaves to the right while the figure sinks. Its arrival beyond that edge
            // is what lifts the blackout, so the target must lie outside the view.
            if (tracing_basket* b = basket())
                b->slide_to(g().view_x + g().game_width + 100, b->y, basket_speed);
        } else if (a == "action_close_up_2") {
            path_end();
            destroy();
        }
        return;
    }
    if (a == "action_jump_down") {
        play("idle1", true);
    } else if (a == "idle1" && can_go_to_symbol && current_element == 0) {
        play("action_jump_on_letter");
        landing_sfx();
        set_alarm(alarm_jump_onto_letter, jump_onto_letter_delay);
    } else if (a == "action_jump_on_letter") {
        land_on_letter();
    } else if (a == "action_jump_up_2") {
        after_jump_up();
    } else if (a == "action_jump_down_2") {
        start_stroke();
    }
}

void tracing_character::on_path_end() {
    const PathRef ended = std::exchange(followed_, nullptr);
    // The drop and the jump onto the letter end here too, and only the stroke's own path may
    // finish a stroke. The null check is needed because two empty references would compare equal.
    if (ended && ended == character_path) end_stroke();
}

void tracing_character::land_on_letter() {
    const std::string letter = g().current_letter;
    // In the tutorial neither touch nor the hint timer is switched on here; otherwise the child
    // can drag at once.
    if (tracing_tutorial_due()) {
        if (letter == "a")
            snd_qlfplay(id(), 0, {"gc_en_a", "g_write_tutor_2"});
        else
            snd_lfplay("gc_en_" + letter, id(), 0);
    } else {
        snd_lfplay("gc_en_" + letter);
        set_alarm(alarm_hint, seconds(g().help_timer));
        set_touch(true);
    }
    world().create<tracing_basket>(g().view_x - 100, basket_y, -20);
    image_xscale = image_yscale = walk_scale;
    can_go_to_symbol = false;
    // The path must be built first, since start_stroke returns at once without one.
    build_stroke_path(0);
    start_stroke();
}

void tracing_character::build_stroke_path(int index) {
    // Cleared first, so an index without an element leaves no path, which after_jump_up takes as
    // the end of the letter.
    character_path = nullptr;
    const tracing_element* e = tracing_element_at(index);
    if (!e) return;
    character_path = make_path(false);
    for (const StrokePoint& p : e->my_path) character_path->add_point(p.x, p.y, stroke_point_speed);
}

void tracing_character::start_stroke() {
    if (!character_path) return;
    const std::string letter = g().current_letter;
    // Looked up before the increment because stroke keys count from 0. The first stroke reads key
    // index 0 and is then reported as contour 1.
    trigger_data = get_trigger_for_element(stroke_key(letter, current_element)).value_or(WalkList{});
    if (!trigger_data.empty()) play(trigger_data.front().animation, true);
    ++current_element;
    // The first stroke starts at speed 0, so the character stands at its beginning; later strokes
    // start moving at once.
    follow(character_path, current_element == 1 ? 0 : later_stroke_speed);
    // The controller places the items from character_path and copies current_element, so both must
    // be up to date by now.
    if (tracing_controller* ctl = tracing_control()) world().perform(ctl, Event::user(0));
    send_contour_event(current_element, "1_enter");
    if (current_element > 1) {
        ++try_self_counter;
        if (tracing_tutorial_due() && try_self_counter == 1) snd_lfplay("g_write_tutor_4");
        set_alarm(alarm_hint, seconds(g().help_timer));
    }
}

void tracing_character::end_stroke() {
    for (tracing_item* item : world().all<tracing_item>()) world().perform(item, Event::user(1));
    character_path = nullptr;
    // current_element already names the next index: after the first stroke it is 1, and element 1
    // is the second stroke. The new path is only prepared here; start_stroke follows it after the
    // two jump animations.
    if (tracing_element_at(current_element)) {
        build_stroke_path(current_element);
        if (!tracing_tutorial_due()) snd_lfplay("g_write_5");
    } else {
        help_stop(id());
        set_alarm(alarm_hint, 0);
        snd_lfplay(tracing_tutorial_due() ? "g_write_tutor_5" : "g_write_2");
    }
    if (tracing_basket* b = basket()) b->stroke_done(current_element);
    play("action_jump_up_2");
    landing_sfx();
    send_contour_event(current_element, "3_finish");
}

void tracing_character::after_jump_up() {
    path_speed = 0;
    // place_items numbers each stroke's items from 0, so the count of collected ones restarts with
    // it.
    current_item_number = 0;
    if (character_path && !character_path->points().empty()) {
        play("action_jump_down_2");
        // The character is moved straight to the next stroke's first sample between the jump up
        // and the jump down.
        x = character_path->points().front().x;
        y = character_path->points().front().y;
        set_alarm(alarm_jump_sfx, next_stroke_sfx_delay);
    } else {
        finish_tracing();
    }
}

void tracing_character::finish_tracing() {
    // Set before anything else because on_create reads it to decide whether a new character is the
    // close-up copy.
    if (tracing_controller* ctl = tracing_control()) ctl->tracing_finished = true;
    if (tracing_basket* b = basket()) {
        b->path_end();
        // The target lies left of the view, so the end of this trip creates the blackout.
        b->slide_to(g().view_x - 100, b->y, basket_leave_speed);
    }
    // Cleared only now, so every stroke of this letter, including the closing voice line in
    // end_stroke, still counts as tutorial.
    g().setting.set("tutor_tracing", 0);
    g().setting.save();
    logging(log_debug, "FINISH TRACING");
    destroy();
}

void tracing_character::start_close_up() {
    image_xscale = image_yscale = close_up_scale;
    if (SkeletonInstance* s = skeleton()) s->set_slot_color("shadow", c_white, 0);
    play("action_close_up_1");
    path_blackout = line_path(x, y + 1, x, drop_to_y);
    follow(path_blackout, close_up_rise_speed);
    snd("na_write_6");
}

void tracing_character::on_destroy() { world().destroy(mask); }

}  // namespace lt
