#pragma once
// Desktop builds, with the sound-debug switch on: the list of the last ten sound effects played,
// drawn at the bottom-left corner of the game picture.

#include <deque>
#include <string>

#include "platform/engine/entity.h"

namespace lt {

class sfx_drawer : public Entity {
    LT_ENTITY(sfx_drawer, Entity)

    static constexpr std::size_t max_names = 10;

    std::deque<std::string> snd_names;
    std::string snd_to_add;  // the sound `snd` hands over; empty: none

    void on_create() override { persistent = true; }
    void on_user_event(int n) override;
    void on_draw() override {}
    void on_draw_gui() override;
};

// The sound player's hook: hands a played effect to every sound-effect list.
void sfx_drawer_add(const std::string& name);

}  // namespace lt
