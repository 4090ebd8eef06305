#pragma once
// Helpers of the touch and transition tests: a button that notes every event it gets, the game
// settled in a room, and a journal of notes by frame.

#include <string>
#include <vector>

#include "shell/touch/btn.h"
#include "tests/shell/shell_fixtures.h"

namespace lt::test {

// What the probes heard, in order: "<name> <event>".
inline std::vector<std::string>& touch_journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A plain "btn_rect" button (108 x 108 around its position) that notes its events.
class probe_btn : public btn {
    LT_ENTITY(probe_btn, btn)

    std::string name = "?";
    int clicks = 0;

    void on_create() override {
        btn::on_create();
        btn_auto_align = false;
        btn_set_spr(*this, "btn_rect", "home");
    }
    void on_left_press() override {
        note("press");
        btn::on_left_press();
    }
    void on_left_release() override { note("release"); }
    void on_global_press() override { note("global press"); }
    void on_global_release() override { note("global release"); }
    void on_back_key() override { note("back"); }
    void on_user_event(int n) override {
        if (n == btn_click_event) {
            ++clicks;
            note("click");
        }
    }

private:
    void note(const std::string& what) { touch_journal().push_back(name + " " + what); }
};

inline void register_with_probes(Engine& e) {
    register_game(e);
    e.types().add<probe_btn>();
}

// The whole game with the probe types, settled in `room` (the menu unless given).
inline HarnessOptions probe_options(const std::string& room = "") {
    HarnessOptions o;
    o.register_types = register_with_probes;
    o.goto_room = room;
    return o;
}

inline probe_btn* add_probe(Harness& h, const std::string& name, double x, double y,
                            double depth = 0) {
    auto* b = h.world().create<probe_btn>(x, y, depth);
    b->name = name;
    return b;
}

}  // namespace lt::test
