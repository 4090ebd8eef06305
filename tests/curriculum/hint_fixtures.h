#pragma once
// Helpers of the hint hand and visual helper tests: a button, a draggable and a listener that
// note what they receive with the frame it came in, counted from a start the test sets.

#include <string>
#include <vector>

#include "app/game.h"
#include "curriculum/ui/draggable.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/touch/btn.h"
#include "tests/harness/harness.h"

namespace lt::test {

struct HintJournal {
    std::vector<std::string> notes;  // "<frame> <name> <what>"
    std::uint64_t start = 0;

    void note(const std::string& name, const std::string& what) {
        const auto frame = static_cast<long long>(engine().world().frame() - start);
        notes.push_back(std::to_string(frame) + " " + name + " " + what);
    }
    // Starts counting from the current frame (the frame of the call that follows).
    void restart() {
        notes.clear();
        start = engine().world().frame();
    }
};

inline HintJournal& hint_journal() {
    static HintJournal journal;
    return journal;
}

// Notes every touch event and its click; a plain "btn_rect" button, 108 x 108 around its position.
class hint_btn : public btn {
    LT_ENTITY(hint_btn, btn)

    std::string name = "btn";

    void on_create() override {
        btn::on_create();
        btn_auto_align = false;
        btn_set_spr(*this, "btn_rect", "home");
    }
    void on_left_press() override {
        hint_journal().note(name, "press");
        btn::on_left_press();
    }
    void on_left_release() override { hint_journal().note(name, "release"); }
    void on_global_release() override { hint_journal().note(name, "global release"); }
    void on_user_event(int n) override {
        if (n == btn_click_event) hint_journal().note(name, "click");
    }
};

// A draggable the size of a button that notes its touch events.
class hint_piece : public draggable {
    LT_ENTITY(hint_piece, draggable)

    void on_create() override {
        draggable::on_create();
        set_sprite(loadSprite("UI/buttons/btn_rect.png", "spr_btn_btn_rect"));
    }
    void on_left_press() override {
        draggable::on_left_press();
        hint_journal().note("piece", "press");
    }
    void on_left_release() override { hint_journal().note("piece", "release"); }
    void on_global_release() override {
        draggable::on_global_release();
        hint_journal().note("piece", "global release");
    }
};

// Notes the user events it is given (callbacks).
class hint_listener : public Entity {
    LT_ENTITY(hint_listener, Entity)

    std::string name = "listener";

    void on_user_event(int n) override { hint_journal().note(name, "event " + std::to_string(n)); }
    void on_draw() override {}
};

inline void register_with_hint_probes(Engine& e) {
    register_game(e);
    e.types().add<hint_btn>();
    e.types().add<hint_piece>();
    e.types().add<hint_listener>();
}

inline HarnessOptions hint_options(VideoMode video = VideoMode::None) {
    HarnessOptions o;
    o.register_types = register_with_hint_probes;
    o.video = video;
    return o;
}

}  // namespace lt::test
