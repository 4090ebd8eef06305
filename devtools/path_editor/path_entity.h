#pragma once
// Desktop builds: the path editor's preview walker. It walks the samples with the character
// skeleton, switching walks where the tracing character would, and removes itself at the end.

#include "letter_games/tracing/stroke_tables.h"
#include "platform/engine/entity.h"

namespace lt {

class path_entity : public Entity {
    LT_ENTITY(path_entity, Entity)

    WalkList triggers;

    void on_step() override;
    void on_path_end() override { destroy(); }
    void on_draw() override;
};

}  // namespace lt
