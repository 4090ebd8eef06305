#include "letter_games/tracing/tracing_fx.h"

#include "curriculum/ui/disposable_animation.h"
#include "platform/runtime/engine.h"

namespace lt {

void create_disposable_fx(SpriteId fx, double x, double y, double depth) {
    auto* e = engine().world().create<disposable_animation>(x, y, depth);
    e->sprite = fx;
    e->anim_names = {"action"};
    engine().world().perform_user(e->id(), 0);
}

}  // namespace lt
