#include "letter_games/tracing/tracing_replay.h"

#include "curriculum/letter_round.h"
#include "letter_games/tracing/stroke_lookup.h"
#include "letter_games/tracing/stroke_samples.h"
#include "letter_games/tracing/tracing_controller.h"
#include "letter_games/tracing/tracing_element.h"
#include "platform/runtime/engine.h"
#include "shell/logging.h"

namespace lt {

void tracing_replay::on_create() {
    current_index = 0;
    for (tracing_element* e : world().all<tracing_element>()) e->discard_targets();
    on_user_event(0);
}

void tracing_replay::on_user_event(int n) {
    if (n != 0) return;
    const tracing_controller* ctl = tracing_control();
    if (!ctl) return;
    const auto points = get_path_for_element(stroke_key(ctl->symbol_name, current_index));
    if (!points) {
        path_end();
        replay_path = nullptr;
        next_game();
        logging(log_debug, "REPLAY FINISHED");
        return;
    }
    const tracing_element* e = tracing_element_at(current_index);
    const double dx = e ? e->x - part_space_x : 0, dy = e ? e->y - part_space_y : 0;
    replay_path = std::make_shared<Path>(stroke_curve(*points, point_speed, dx, dy));
    path_start(replay_path, speed);
    ++current_index;
}

void tracing_replay::on_path_end() {
    replay_path = nullptr;
    on_user_event(0);
}

}  // namespace lt
