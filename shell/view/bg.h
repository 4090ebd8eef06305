#pragma once
// The persistent background behind every room: the main background picture, reloaded at each
// room start (room changes free run-time pictures) and scaled to cover the visible area. Rooms'
// own scenery lies above it (depth 30 or less).

#include "platform/engine/entity.h"

namespace lt {

inline constexpr double bg_depth = 40;

class bg : public Entity {
    LT_ENTITY(bg, Entity)
    void on_create() override;
    void on_room_start() override;
    void on_draw() override;
    // In the main menu without a dialog: a rating request once in the first session, else the
    // exit dialog. Nothing while a button animates.
    void on_back_key() override;
};

// Scales the entity's sprite to cover the visible area: each scale is the area's size over the
// picture's, within 1 .. 1.5.
void bg_resize(Entity& self);

}  // namespace lt
