#pragma once
// Helpers of the find-the-letter tests: entering the room for a letter, a child's taps on the
// crowd, a crowd made smaller as when some places found no room, and the game's reports.

#include <algorithm>
#include <string>

#include "letter_games/find_woods/wood_controller.h"
#include "letter_games/find_woods/wood_entity.h"
#include "platform/device/analytics_service.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"
#include "tests/shell/shell_fixtures.h"

namespace lt::test {

// Enters the room for `letter` from the menu, with the tutorial due or not.
inline void enter_find_woods(Harness& h, const std::string& letter, bool tutorial) {
    ASSERT_TRUE(h.run_until_room("rm_menu"));
    g().current_letter = letter;
    g().setting.set("tutor_woods", tutorial ? 1 : 0);
    room_goto_ext("rm_game_find_woods");
    ASSERT_TRUE(run_until_settled(h, "rm_game_find_woods"));
    ASSERT_NE(wood_control(), nullptr);
}

// Leaves `n` entities, as when the other places found no room: the game counts only those.
inline void keep_entities(Harness& h, int n) {
    auto crowd = h.all<wood_entity>();
    ASSERT_GE(static_cast<int>(crowd.size()), n);
    for (std::size_t i = static_cast<std::size_t>(n); i < crowd.size(); ++i) crowd[i]->destroy();
    wood_control()->total_entities = n;
    h.run_frames(1);
}

// Every untapped entity answers touches (the tutorial's demonstration is over).
inline bool child_may_tap() {
    const auto crowd = engine().world().all<wood_entity>();
    return std::all_of(crowd.begin(), crowd.end(),
                       [](const wood_entity* e) { return e->tapped || e->mt_enable; });
}

// A child's tap on the topmost entity still standing, where it stands; the entity, or null.
inline wood_entity* tap_topmost(Harness& h) {
    wood_entity* e = topmost_untapped();
    if (e) h.tap(e->x, e->y);
    return e;
}

// How many reports ("{letter}", "tap_games", value) went out (each once, though the first
// session also sends a copy of each).
inline int tap_games_reports(Harness& h, const std::string& value) {
    int n = 0;
    for (const auto& e : h.engine().service<AnalyticsService>().sent())
        if (e.params && e.params->find("_all_sessions") != std::string::npos &&
            e.params->find("\"tap_games\":{\"" + value + "\"") != std::string::npos)
            ++n;
    return n;
}

}  // namespace lt::test
