#pragma once
// One particle of foam flying to the soap. The last of its burst to arrive makes the soap a
// third fuller, and once the soap is full it schedules the character's finale.

#include "platform/engine/entity.h"

namespace lt {

class bath_foam_bubble : public Entity {
    LT_ENTITY(bath_foam_bubble, Entity)

    int group_index = 0;  // the target pop that made it
    PathRef my_path;

    // Flies straight to the soap.
    void fly();
    void on_path_end() override;
};

}  // namespace lt
