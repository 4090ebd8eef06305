/*
 * Starts a cloud transparent, gives it the picture of `number` on user event 0 and runs the shared
 * fade each step.
 */
#include "infinite_games/assemble/assemble_cloud.h"

#include "infinite_games/assemble/assemble_assets.h"
#include "infinite_games/assemble/assemble_fade.h"

namespace lt {

void assemble_cloud::on_create() {
    image_alpha = 0;
}

void assemble_cloud::on_user_event(int n) {
    if (n == 0) set_sprite(load_assemble_cloud(number));
}

void assemble_cloud::on_step() {
    assemble_fade_step(*this, fade, fade_speed);
}

}  // namespace lt
