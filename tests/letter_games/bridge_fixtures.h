#pragma once
// Helpers of the bridge tests: entering the room for a letter (letter round or endless), and a
// child's finger that drags the loose planks through the harness's touches.

#include <algorithm>
#include <cmath>
#include <string>

#include "letter_games/bridge/bridge_character.h"
#include "letter_games/bridge/bridge_controller.h"
#include "letter_games/bridge/bridge_placement.h"
#include "letter_games/bridge/bridge_skeleton.h"
#include "letter_games/bridge/bridge_wood.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"
#include "tests/services/services_fixtures.h"
#include "tests/shell/shell_fixtures.h"

namespace lt::test {

// Enters the bridge room from the menu: for `letter` in the letter round, or endless (the letter
// is then the least used one), with the tutorial due or not.
inline void enter_bridge(Harness& h, const std::string& letter, bool tutorial,
                         bool endless = false) {
    ASSERT_TRUE(run_until_settled(h, "rm_menu"));
    g().current_letter = letter;
    g().setting.set("tutor_bridge", tutorial ? 1 : 0);
    g().infinite_game = endless;
    room_goto_ext("rm_game_bridge");
    ASSERT_TRUE(run_until_settled(h, "rm_game_bridge"));
    ASSERT_NE(bridge_control(), nullptr);
}

// The loose plank not yet placed with the lowest index, or null.
inline bridge_wood* free_plank(Harness& h) {
    bridge_wood* best = nullptr;
    for (bridge_wood* w : h.all<bridge_wood>())
        if (!w->placed && (!best || w->ind < best->ind)) best = w;
    return best;
}

// The gap of the bridge being built.
inline bridge_placement* open_gap(Harness& h) {
    const bridge_controller* c = bridge_control();
    for (bridge_placement* s : h.all<bridge_placement>())
        if (c && s->is_empty && s->bridge_index == c->current_word) return s;
    return nullptr;
}

// Waits until the word being built takes the child's planks.
inline bool wait_for_open_word(Harness& h, int max_frames = 900) {
    return h.run_until(
        [&] {
            const bridge_wood* w = free_plank(h);
            return w && w->mt_enable && skeleton_animation(*w) == "idle_1";
        },
        max_frames, "a word open for play");
}

// A finger on touch device `device`: it presses a plank, waits for the lift, then drags it at
// `speed` units a frame toward a point, as far as `share` of the way.
struct PlankFinger {
    Harness& h;
    int device = 0;
    double speed = 14;
    double fx = 0, fy = 0;  // where the finger is

    bool press(const bridge_wood& w) {
        fx = w.x;
        fy = w.y;
        h.touch_down(device, fx, fy);
        h.run_frames(1);
        return w.md;
    }
    void wait_for_lift(const bridge_wood& w) {
        h.run_until([&] { return w.can_drag; }, 120, "the lift");
    }
    // Moves toward (tx, ty) for at most `max_frames`, stopping once `done` holds.
    template <class Done>
    void drag_to(double tx, double ty, Done done, int max_frames = 600) {
        for (int i = 0; i < max_frames && !done(); ++i) {
            const double dx = tx - fx, dy = ty - fy, d = std::hypot(dx, dy);
            if (d > speed) {
                fx += dx / d * speed;
                fy += dy / d * speed;
            } else {
                fx = tx;
                fy = ty;
            }
            h.touch_move(device, fx, fy);
            h.run_frames(1);
        }
    }
    void lift() {
        h.touch_up(device);
        h.run_frames(1);
    }
};

// Drags the next free plank into the gap of the word being built, by touches; true once the
// plank has snapped in.
inline bool drag_plank_into_gap(Harness& h) {
    if (!wait_for_open_word(h)) return false;
    bridge_wood* w = free_plank(h);
    const bridge_placement* gap = open_gap(h);
    if (!w || !gap) return false;
    const EntityId plank = w->id();
    PlankFinger finger{h};
    if (!finger.press(*w)) return false;
    finger.wait_for_lift(*w);
    auto snapped = [&] {
        const auto* p = h.world().get<bridge_wood>(plank);
        return p && (p->snapping() || p->placed);
    };
    finger.drag_to(gap->x, gap->y, snapped);
    finger.lift();
    return snapped();
}

// Plays every word of the round by drags; true when the rider has walked the last bridge.
inline bool build_every_bridge(Harness& h) {
    for (int word = 0; word < bridge_word_count; ++word) {
        if (!drag_plank_into_gap(h)) {
            ADD_FAILURE() << "word " << word << " not built";
            return false;
        }
        const bool walked = h.run_until(
            [&] {
                const bridge_controller* c = bridge_control();
                const bridge_character* r = bridge_rider();
                return c && r && c->current_word == word + 1 && !r->on_path();
            },
            900, "the walk over bridge " + std::to_string(word));
        if (!walked) return false;
    }
    return true;
}

// Whether the game event went out since entry `from` of the analytics service: in the letter
// round ("{letter}", "bridge", value), in endless mode ("bridge", value).
inline bool bridge_sent(Engine& e, const std::string& letter, const std::string& value,
                        std::size_t from = 0) {
    const std::string text =
        letter.empty() ? "+bridge_all_sessions\":{\"" + value + "\""
                       : "+letter_" + letter + "_all_sessions\":{\"bridge\":{\"" + value + "\"";
    for (const std::string& line : sent_lines(e, from))
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace lt::test
