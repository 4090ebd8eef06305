#include "letter_games/find_woods/wood_controller.h"

#include <cmath>

#include "curriculum/letter_round.h"
#include "curriculum/ui/help_hand.h"
#include "letter_games/find_woods/find_woods_assets.h"
#include "letter_games/find_woods/wood.h"
#include "letter_games/find_woods/wood_entity.h"
#include "platform/runtime/engine.h"
#include "services/analytics/game_events.h"
#include "shell/draw/safe_sprite.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/sound/fsnd.h"
#include "shell/sound/snd.h"
#include "shell/sound/voice_queue.h"

namespace lt {

namespace {

constexpr double stage_x = 512, stage_y = 288;
constexpr int praise_post_delay = 30;
constexpr double end_delay_seconds = 2;

void send_tap_event(const char* value) {
    ez_send_event("{letter}", "tap_games", value);
}

bool crowded(double px, double py, double spacing) {
    for (const wood_entity* e : engine().world().all<wood_entity>())
        if (std::hypot(e->x - px, e->y - py) <= spacing) return true;
    return false;
}

}  // namespace

wood_controller* wood_control() {
    return engine().world().first<wood_controller>();
}

wood_entity* topmost_untapped() {
    wood_entity* best = nullptr;
    for (wood_entity* e : engine().world().all<wood_entity>())
        if (!e->tapped && (!best || e->depth < best->depth)) best = e;
    return best;
}

void wood_controller::on_create() {
    ss_start();
    tutorial = g().setting.number("tutor_woods", 0);
    entity = get_woods_entity();
    symbol_name = g().current_letter;
    spr_wood = load_woods_letter(symbol_name);
    if (const Sprite* s = engine().gfx().sprites().get(spr_wood)) {
        spr_wood_width = s->width;
        spr_wood_height = s->height;
    }
    const bool bugs = entity == woods_bugs;
    help_sounds_array = bugs ? std::vector<std::string>{"g_bugs_2"}
                             : std::vector<std::string>{"g_baloons_2", "g_baloons_3"};
    spr_bg = load_woods_background(entity);
    entity_width = bugs ? 190 : 155;
    entity_height = bugs ? 155 : 190;
    spr_entity = load_woods_entity(entity);
    world().create<wood>(stage_x, stage_y, depth_wood);
    place_entities();
    total_clicked = 0;
    logging(log_debug, "SPAWNED ENTITIES: " + std::to_string(total_entities));
    if (tutorial_due()) {
        tutorial_auto_taps = 2;
        set_untapped_touch(false);
        snd_lfplay(bugs ? "g_bugs_1" : "g_baloons_1", id(), ev_tutorial);
    } else {
        arm_hint_timer();
    }
    send_tap_event("1_enter");
}

void wood_controller::place_entities() {
    Random& r = engine().random();
    const double w = entity_width, h = entity_height;
    const bool bugs = entity == woods_bugs;
    total_entities = 0;
    for (int attempt = 0; attempt < spawn_attempts; ++attempt) {
        double px = 0, py = 0;
        auto draw_point = [&] {
            px = r.random_range(rect_x + w / 2, rect_x + rect_width - w / 2);
            py = r.random_range(rect_y + h / 2, rect_y + rect_height - h / 2);
        };
        draw_point();
        for (int redraw = 0; redraw < spawn_redraws && crowded(px, py, spawn_spacing); ++redraw)
            draw_point();
        if (crowded(px, py, spawn_spacing)) continue;
        // Lower insects cover higher ones; later balloons cover earlier ones.
        const double depth = bugs ? -py : depth_entity - (total_entities + 1);
        auto* e = world().create<wood_entity>(px, py, depth);
        e->entity = entity;
        ++total_entities;
        world().perform_user(e->id(), 0);
    }
}

void wood_controller::on_alarm(int n) {
    if (n == alarm_hint) {
        arm_hint_timer();
        on_user_event(ev_hint);
    } else if (n == alarm_end) {
        start_end();
    } else if (n == alarm_end_silent) {
        on_user_event(ev_end);
    }
}

void wood_controller::on_user_event(int n) {
    switch (n) {
        case ev_tap_counted:
            count_tap();
            break;
        case ev_hint:
            hint();
            break;
        case ev_tutorial:
            tutorial_step();
            break;
        case ev_end:
            finish();
            break;
        default:
            break;
    }
}

void wood_controller::count_tap() {
    ++total_clicked;
    if (!finding_finished && total_entities > 0 &&
        static_cast<double>(total_clicked) / total_entities > finish_share) {
        finding_finished = true;
        Random& r = engine().random();
        for (wood_entity* e : world().all<wood_entity>())
            if (!e->tapped)
                e->set_alarm(wood_entity::alarm_auto_tap, static_cast<int>(r.irandom_range(1, 15)));
        set_alarm(alarm_end, seconds(end_delay_seconds));
    } else if (!finding_finished) {
        arm_hint_timer();
    }
    // The child's first own tap, and the last entity gone: a game of one entity is both.
    if (total_clicked == 1 + tutorial_auto_taps) send_tap_event("2_start");
    if (total_clicked == total_entities) send_tap_event("3_finish");
}

void wood_controller::hint() {
    wood_entity* e = topmost_untapped();
    if (!e || help_sounds_array.empty()) return;
    help_sound_index = (help_sound_index + 1) % static_cast<int>(help_sounds_array.size());
    snd_lfplay(help_sounds_array[static_cast<std::size_t>(help_sound_index)]);
    show_help({e->x, e->y}, "click");
}

void wood_controller::tutorial_step() {
    if (total_clicked == 0) snd_lfplay(entity == woods_bugs ? "g_bugs_2" : "g_baloons_3");
    if (total_clicked < tutorial_auto_taps) {
        wood_entity* e = topmost_untapped();
        if (e) {
            show_help({e->x, e->y}, "click", id(), ev_tutorial, e->id());
        } else {
            logging(log_warning, "tutorial cant find entity");
            set_untapped_touch(true);
        }
        return;
    }
    set_untapped_touch(true);
    if (!finding_finished) arm_hint_timer();
}

void wood_controller::start_end() {
    if (wood* w = world().first<wood>()) w->show_glow();
    snd("na_write_2");
    if (g().sound < 1) {
        set_alarm(alarm_end_silent, seconds(end_delay_seconds));
    } else if (tutorial_due()) {
        snd_qlfplay(id(), ev_end, {"g_baloons_4", "g_baloons_5"});
    } else {
        snd_lfplay("g_baloons_4", id(), ev_end, praise_post_delay);
    }
}

void wood_controller::finish() {
    g().setting.set("tutor_woods", 0);
    g().setting.save();
    next_game();
}

void wood_controller::arm_hint_timer() {
    set_alarm(alarm_hint, seconds(g().help_timer));
}

void wood_controller::set_untapped_touch(bool on) {
    for (wood_entity* e : world().all<wood_entity>())
        if (!e->tapped) e->mt_enable = on;
}

void wood_controller::on_draw() {
    safe_draw_sprite(spr_bg, 0, stage_x, stage_y);
}

void wood_controller::on_room_end() {
    send_tap_event(g().room_next_ == "rm_menu" ? "101_exit_fail" : "100_exit_success");
    send_tap_event("102_exit");
}

void wood_controller::on_destroy() {
    ss_stop();
}

}  // namespace lt
