#pragma once
// Helpers of the props tests: the whole game with an empty room of its own to build props in,
// with the scrolling camera the character games put them under.

#include <string>
#include <vector>

#include "app/game.h"
#include "shell/view/camera_control.h"
#include "shell/view/setup_view.h"
#include "tests/shell/shell_fixtures.h"

namespace lt::test {

inline constexpr const char* props_room = "rm_props_test";

inline HarnessOptions props_options() {
    HarnessOptions o;
    o.goto_room = props_room;
    o.register_types = [](Engine& e) {
        register_game(e);
        e.rooms().add({.name = props_room, .setup = setup_view});
    };
    return o;
}

// Settles in the props room and aims a camera at the middle of the stage.
inline camera_control* enter_props_room(Harness& h) {
    EXPECT_TRUE(run_until_settled(h, props_room));
    return set_custom_camera(512, 288);
}

// Records the user events performed on it.
class event_recorder : public Entity {
    LT_ENTITY(event_recorder, Entity)
    std::vector<int> events;
    void on_user_event(int n) override { events.push_back(n); }
    void on_draw() override {}
};

}  // namespace lt::test
