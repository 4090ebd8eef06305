#pragma once
// The strip of promo icons of the maker's other apps.

#include "platform/engine/entity.h"

namespace lt {

class SPromo : public Entity {
    LT_ENTITY(SPromo, Entity)
    void on_create() override { persistent = true; }
    void on_draw() override {}
};

}  // namespace lt
