#pragma once
// Helpers of the shell tests: a remote configuration that never applies itself, a trace of room
// starts and first creations by frame, and saved files written before a launch.

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "app/game.h"
#include "shell/globals.h"
#include "tests/harness/harness.h"

namespace lt {
inline void PrintTo(const MusicRef& m, std::ostream* os) {
    *os << (m.none() ? "none" : m.name) << (m.handle == -4 ? "" : "#" + std::to_string(m.handle));
}
}  // namespace lt

namespace lt::test {

// A remote configuration that never applies its values (the real one applies them one frame
// after it is made), so that only the app controller's own rule can mark them applied.
class idle_remote_config : public Entity {
    LT_ENTITY(remote_config, Entity)
    void on_create() override { persistent = true; }
    void on_draw() override {}
};

// The whole game, with remote configuration never applied.
inline void register_game_without_remote_config(Engine& e) {
    register_game(e);
    e.types().add<idle_remote_config>();
}

// Room starts and first creations of a run, by frame.
struct Timeline {
    std::vector<std::string> lines;

    void attach(World& w) {
        w.set_trace([this](const std::string& line) { lines.push_back(line); });
    }
    // The frame of the first line that ends with `what` ("create app_controller", "room rm_menu"),
    // or -1.
    int frame_of(const std::string& what) const {
        for (const auto& l : lines)
            if (l.size() > what.size() && l.compare(l.size() - what.size(), what.size(), what) == 0)
                return std::stoi(l.substr(6));
        return -1;
    }
};

// Runs until the room is `room` and no room change or transition is under way.
inline bool run_until_settled(Harness& h, const std::string& room, int max_frames = 600) {
    return h.run_until(
        [&] {
            return h.room() == room && h.count("swap_room") == 0 &&
                   h.count("free_res_carrier") == 0;
        },
        max_frames, "room " + room + " without a transition");
}

// Writes a map file into a save folder as an earlier run would have left it.
inline void write_map(const std::filesystem::path& dir, const std::string& name,
                      const nlohmann::json& map) {
    Log log;
    log.set_echo(false);
    Files(dir, log).save_map(name, map);
}

inline nlohmann::json read_map(const std::filesystem::path& dir, const std::string& name) {
    Log log;
    log.set_echo(false);
    return Files(dir, log).load_map(name).map;
}

}  // namespace lt::test
