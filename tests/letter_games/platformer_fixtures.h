#pragma once
// Helpers of the platformer tests: entering the room for a letter (a step of the letter round or
// the endless game), a child's tap on the screen, a child who jumps at the right moments, and the
// game's "jumps" reports.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "letter_games/platformer/platformer_character.h"
#include "letter_games/platformer/platformer_control.h"
#include "letter_games/platformer/platformer_platform.h"
#include "platform/device/ad_screen.h"
#include "platform/device/ad_service.h"
#include "platform/device/analytics_service.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"
#include "shell/view/camera_control.h"
#include "tests/shell/shell_fixtures.h"

namespace lt::test {

// Enters the platformer for `letter` from the menu, as the letter round's step or endlessly, with
// the tutorial due or not.
inline void enter_platformer(Harness& h, const std::string& letter, bool tutorial,
                             bool endless = false) {
    ASSERT_TRUE(h.run_until_room("rm_menu"));
    g().current_letter = letter;
    g().setting.set("tutor_platformer", tutorial ? 1 : 0);
    g().infinite_game = endless;
    room_goto_ext("rm_game_platformer");
    ASSERT_TRUE(run_until_settled(h, "rm_game_platformer"));
    ASSERT_NE(platformer_ctl(), nullptr);
}

// The middle of the screen in room units (the camera scrolls the room under it).
inline std::pair<double, double> screen_middle() {
    if (const camera_control* cam = engine().world().first<camera_control>())
        return {cam->x, cam->y};
    return {512, 288};
}

// A child's finger on the middle of the screen; `tap` lifts it again a frame later.
inline void press_screen(Harness& h) {
    const auto [x, y] = screen_middle();
    h.touch_down(0, x, y);
}
inline void tap_screen(Harness& h) {
    const auto [x, y] = screen_middle();
    h.tap(x, y);
}

// Closes an interstitial on the screen with its close button, as a child would.
inline void close_ad(Harness& h) {
    if (!h.engine().service<AdService>().interstitial_on_screen()) return;
    const Rect b = h.find<ad_screen>()->close_button();
    const auto [rx, ry] = h.engine().window_to_room(b.x + b.w / 2, b.y + b.h / 2);
    h.tap(rx, ry);
}

// A child who jumps when a jump carries the runner onto the next platform: one floor up when
// its left edge is 40 to 200 ahead, or level with it, from a platform, when 150 to 300 ahead.
struct Jumper {
    Harness& h;
    bool held = false;

    bool jump_pays() const {
        const platformer_character* r = platformer_runner();
        using State = platformer_character::State;
        if (!r || !r->can_jump || (r->state != State::run && r->state != State::grounding))
            return false;
        for (const platformer_platform* p : h.all<platformer_platform>()) {
            const double ahead = p->bbox().left - r->x, rise = r->ground_y - p->y;
            if (rise > 120 && rise < 140 && ahead >= 40 && ahead <= 200) return true;
            if (r->current_platform && p->id() != r->current_platform && rise == 0 &&
                ahead >= 150 && ahead <= 300)
                return true;
        }
        return false;
    }
    // One frame of play.
    void play() {
        if (held) {
            h.touch_up(0);
            held = false;
        } else if (jump_pays()) {
            press_screen(h);
            held = true;
        }
        h.run_frames(1);
    }
};

// One of the platformer's reports: its group ("letter_a" in the letter round, "jumps" in the
// endless game) and the values after "jumps", such as {"2_letter_fail", "platform_2"}.
struct JumpsReport {
    std::string group;
    std::vector<std::string> values;
};

inline std::vector<JumpsReport> jumps_events(Harness& h) {
    std::vector<JumpsReport> out;
    for (const auto& e : h.engine().service<AnalyticsService>().sent()) {
        if (e.event != "other" || !e.params) continue;
        const auto j = nlohmann::json::parse(*e.params, nullptr, false);
        if (!j.is_object() || j.size() != 1) continue;
        std::string group = j.begin().key();
        const std::size_t plus = group.find('+'), end = group.rfind("_all_sessions");
        if (plus == std::string::npos || end == std::string::npos) continue;
        group = group.substr(plus + 1, end - plus - 1);
        std::vector<std::string> chain;
        for (const nlohmann::json* node = &j.begin().value(); node->is_object() && node->size() == 1;
             node = &node->begin().value())
            chain.push_back(node->begin().key());
        if (group == "jumps")
            out.push_back({group, chain});
        else if (!chain.empty() && chain.front() == "jumps")
            out.push_back({group, {chain.begin() + 1, chain.end()}});
    }
    return out;
}

// The values of the platformer's reports in order.
inline std::vector<std::vector<std::string>> jumps_reports(Harness& h) {
    std::vector<std::vector<std::string>> out;
    for (const JumpsReport& r : jumps_events(h)) out.push_back(r.values);
    return out;
}

// How many reports' first values begin with `prefix`.
inline int jumps_count(Harness& h, const std::string& prefix) {
    int n = 0;
    for (const auto& r : jumps_reports(h))
        if (!r.empty() && r.front().starts_with(prefix)) ++n;
    return n;
}

}  // namespace lt::test
