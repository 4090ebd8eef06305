#pragma once
// Helpers of the pop-it tests: entering the room from the menu's game row, popping domes with
// taps as a child does, and the room's game events as a list of values.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "curriculum/menu/menu_btn_infinite_game.h"
#include "infinite_games/popit/popit_bubble.h"
#include "infinite_games/popit/popit_control.h"
#include "platform/device/analytics_service.h"
#include "shell/globals.h"
#include "tests/shell/shell_fixtures.h"

namespace lt::test {

inline popit_control* popit(Harness&) {
    return engine().world().first<popit_control>();
}

// From the menu, with "tutor_popit" due or not: the pop-it button of the game row tapped.
inline void enter_popit(Harness& h, bool tutorial) {
    ASSERT_TRUE(run_until_settled(h, "rm_menu"));
    g().setting.set("tutor_popit", tutorial ? 1 : 0);
    const menu_btn_infinite_game* button = nullptr;
    for (const auto* b : h.all<menu_btn_infinite_game>())
        if (b->target_room == "rm_game_popit") button = b;
    ASSERT_NE(button, nullptr);
    h.tap(button->x, button->y);
    ASSERT_TRUE(run_until_settled(h, "rm_game_popit", 120));
    ASSERT_NE(popit(h), nullptr);
}

// The domes of the board not yet pressed, in part and index order.
inline std::vector<popit_bubble*> domes_left() {
    std::vector<popit_bubble*> out;
    for (popit_bubble* d : popit_domes_in_order())
        if (!d->pressed) out.push_back(d);
    return out;
}

// Taps every dome of the board that is still raised, one after another.
inline void tap_every_dome(Harness& h) {
    for (std::size_t guard = 0; guard < 200; ++guard) {
        const auto left = domes_left();
        if (left.empty()) return;
        h.tap(left.front()->x, left.front()->y);
    }
    ADD_FAILURE() << "the domes do not pop";
}

// Runs until the board after the current one has started.
inline bool run_until_next_board(Harness& h, int max_frames = 900) {
    const int now = popit(h) ? popit(h)->iteration_number : 0;
    return h.run_until([&] { return popit(h) && popit(h)->iteration_number > now; }, max_frames,
                       "the next pop-it board");
}

// The values of the "popit" game events that went out, in order ("1_enter", "2_start", ...).
inline std::vector<std::string> popit_events(Harness& h) {
    std::vector<std::string> out;
    const std::string suffix = "popit_all_sessions";
    for (const auto& s : h.engine().service<AnalyticsService>().sent()) {
        if (s.event != "other" || !s.params) continue;
        const auto chain = nlohmann::json::parse(*s.params);
        for (const auto& [group, inner] : chain.items())
            if (group.size() > suffix.size() &&
                group.compare(group.size() - suffix.size(), suffix.size(), suffix) == 0)
                out.push_back(inner.begin().key());
    }
    return out;
}

}  // namespace lt::test
