#include "letter_games/bridge/bridge_placement.h"

#include <algorithm>

#include "letter_games/bridge/bridge_controller.h"
#include "shell/draw/safe_sprite.h"

namespace lt {
namespace {

constexpr double gap_fade_step = 0.1;

}  // namespace

bool bridge_placement::current() const {
    const bridge_controller* c = bridge_control();
    return c && c->current_word == bridge_index;
}

void bridge_placement::on_step() {
    if (is_empty && start_show && visible && current())
        image_alpha = std::min(1.0, image_alpha + gap_fade_step);
}

void bridge_placement::on_draw() {
    if (!is_empty || current()) safe_draw_self(*this);
}

}  // namespace lt
