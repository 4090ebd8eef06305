#pragma once
// Helpers of the tracing tests: entering the room for a letter (or the letter round from the
// menu), waiting for a stroke, a child's finger that leads the character along a stroke through
// the harness's touches, and a whole letter traced by it.

#include <algorithm>
#include <cmath>
#include <string>

#include "letter_games/tracing/tracing_character.h"
#include "letter_games/tracing/tracing_controller.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"
#include "tests/shell/shell_fixtures.h"

namespace lt::test {

// Enters the tracing room for `letter` from the menu, with the tutorial due or not.
inline void enter_tracing(Harness& h, const std::string& letter, bool tutorial) {
    ASSERT_TRUE(h.run_until_room("rm_menu"));
    g().current_letter = letter;
    g().setting.set("tutor_tracing", tutorial ? 1 : 0);
    room_goto_ext("rm_game_tracing");
    ASSERT_TRUE(run_until_settled(h, "rm_game_tracing"));
}

// The character walking the strokes (not the close-up copy).
inline tracing_character* walker(Harness&) { return tracing_walker(); }

// Waits until stroke `n` (from 1) is in play and the character answers touches.
inline bool wait_for_stroke(Harness& h, int n, int max_frames = 1500) {
    return h.run_until(
        [&] {
            const tracing_character* c = walker(h);
            return c && c->current_element == n && c->on_stroke() && c->mt_enable;
        },
        max_frames, "stroke " + std::to_string(n) + " in play");
}

// A child's finger on the stroke in play: it presses on the character and moves along the stroke
// a little ahead of it at `speed` units a frame, wobbling a hair across it as a finger does, never
// running more than `lead` units ahead (a child waits for the character).
struct Finger {
    Harness& h;
    int device = 0;
    double speed = 4;  // room units a frame
    double lead = 40;
    double arc = 0;  // where the finger is along the stroke
    int frames = 0;

    void press() {
        const tracing_character* c = walker(h);
        arc = c->stroke_fraction() * c->character_path->length();
        h.touch_down(device, c->x, c->y);
        h.run_frames(1);
    }
    // One frame of moving on along the stroke.
    void move() {
        const tracing_character* c = walker(h);
        if (c && c->on_stroke()) {
            const double length = c->character_path->length();
            const double at = c->stroke_fraction() * length;
            arc = std::min({arc + speed, at + lead, length});
            const PathPoint p = c->character_path->point_at(arc / length);
            const double wobble = 1.5 * std::sin(++frames * 0.7);
            h.touch_move(device, p.x + wobble, p.y - wobble);
        }
        h.run_frames(1);
    }
    void lift() {
        h.touch_up(device);
        h.run_frames(1);
    }
    // Presses and leads the character until its stroke ends or it has passed `until` of it.
    bool trace(double until = 1.1, int max_frames = 2000) {
        const tracing_character* c = walker(h);
        if (!c) return false;
        const int n = c->current_element;
        press();
        for (int i = 0; i < max_frames; ++i) {
            c = walker(h);
            if (!c || c->current_element != n || !c->on_stroke()) return true;
            if (c->stroke_fraction() >= until) return true;
            move();
        }
        ADD_FAILURE() << "stroke " << n << " not traced in " << max_frames << " frames";
        return false;
    }
};

// On a fresh save, the menu's play button: the letter round begins with the tracing of "a".
inline void play_from_the_menu(Harness& h) {
    ASSERT_TRUE(run_until_settled(h, "rm_menu"));
    const auto play = h.world().all("menu_btn_play");
    ASSERT_FALSE(play.empty());
    h.tap(play.front()->x, play.front()->y);
    ASSERT_TRUE(run_until_settled(h, "rm_game_tracing", 120));
    ASSERT_EQ(g().current_letter, "a");
}

// Traces every stroke left to the child's finger (a due tutorial's hand shows the first) until
// the letter is finished.
inline void trace_the_letter(Harness& h) {
    auto finished = [] { return tracing_control() && tracing_control()->tracing_finished; };
    while (!finished()) {
        ASSERT_TRUE(h.run_until(
            [&] {
                const tracing_character* w = walker(h);
                return finished() || (w && w->on_stroke() && w->mt_enable);
            },
            1500, "a stroke for the child"));
        if (finished()) break;
        Finger finger{h};
        ASSERT_TRUE(finger.trace());
        finger.lift();
    }
}

}  // namespace lt::test
