#pragma once
// The game's one-shot effects (landing dust, basket glow): a disposable animation that plays the
// effect skeleton's "action" once and removes itself.

#include "platform/engine/entity.h"

namespace lt {

// Plays the effect skeleton `fx` at (x, y); the animation logs and removes itself when the
// skeleton is missing.
void create_disposable_fx(SpriteId fx, double x, double y, double depth);

}  // namespace lt
