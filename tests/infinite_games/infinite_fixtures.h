#pragma once
// Helpers of the endless games' tests: entering a game room from the menu, the game events a
// group has reported, and a child's finger dragging from one room position to another.

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "platform/device/ad_service.h"
#include "platform/device/analytics_service.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"
#include "tests/shell/shell_fixtures.h"

namespace lt::test {

// Enters `room` from the menu with the game's tutorial flag set as asked.
inline void enter_game(Harness& h, const std::string& room, const std::string& tutorial_flag,
                       bool tutorial) {
    ASSERT_TRUE(h.run_until_room("rm_menu"));
    g().setting.set(tutorial_flag, tutorial ? 1 : 0);
    room_goto_ext(room);
    ASSERT_TRUE(run_until_settled(h, room));
}

// The values of each game event of `group` reported so far (the launch count left out), one
// text each: "3_letter_fail a_p".
inline std::vector<std::string> game_events(Engine& e, const std::string& group) {
    std::vector<std::string> out;
    const std::string key = "inst_1.4.10+" + group + "_all_sessions";
    for (const auto& s : e.service<AnalyticsService>().sent()) {
        if (s.event != "other" || !s.params) continue;
        const auto chain = nlohmann::json::parse(*s.params, nullptr, false);
        if (!chain.is_object() || !chain.contains(key)) continue;
        std::string line;
        for (const nlohmann::json* level = &chain[key]; level->is_object() && !level->empty();) {
            line += (line.empty() ? "" : " ") + level->begin().key();
            level = &level->begin().value();
        }
        out.push_back(line);
    }
    return out;
}

// Closes an interstitial on screen as a child closes it.
inline void close_ads(Harness& h) {
    if (h.count("ad_screen") > 0) h.engine().service<AdService>().close_interstitial();
}

inline int count_of(const std::vector<std::string>& lines, const std::string& line) {
    int n = 0;
    for (const auto& l : lines) n += l == line;
    return n;
}

// A finger from (x0, y0) to (x1, y1) at `speed` room units a frame: down, moves, up.
inline void drag(Harness& h, double x0, double y0, double x1, double y1, double speed = 12) {
    h.touch_down(0, x0, y0);
    h.run_frames(1);
    const int steps = std::max(1, static_cast<int>(std::hypot(x1 - x0, y1 - y0) / speed));
    for (int i = 1; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        h.touch_move(0, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t);
        h.run_frames(1);
    }
    h.touch_up(0);
    h.run_frames(1);
}

}  // namespace lt::test
