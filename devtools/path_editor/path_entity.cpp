/*
 * Steps the preview walker along its path, choosing its animation from the trigger list by path
 * position.
 */
#include "devtools/path_editor/path_entity.h"

#include "letter_games/tracing/stroke_lookup.h"
#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"
#include "shell/draw/safe_sprite.h"

namespace lt {

void path_entity::on_step() {
    SkeletonInstance* s = skeleton();
    const std::string_view walk = walk_at(triggers, path_position);
    // Comparing names first keeps a walk that is already playing from restarting every step.
    if (s != nullptr && !walk.empty() && s->animation() != walk) s->set_animation(walk, true);
}

void path_entity::on_draw() {
    safe_draw_self(*this);
    engine().gfx().draw_circle(x, y, 20, c_white, 1);
}

}  // namespace lt
