#pragma once
// Helpers of the race tests: entering the race from the menu with the tutorials due or not, a
// finger held on the screen as the throttle, a world of the race's types on a road of the test's
// own, and an asset folder whose tracks a test writes itself.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "infinite_games/race/race_character.h"
#include "infinite_games/race/race_control.h"
#include "infinite_games/race/race_input.h"
#include "platform/device/analytics_service.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"
#include "shell/view/camera_control.h"
#include "tests/shell/shell_fixtures.h"

namespace lt::test {

// Enters the race from the menu with its hold and horn tutorials due or not.
inline void enter_race(Harness& h, bool hold_tutorial = false, bool horn_tutorial = false) {
    ASSERT_TRUE(h.run_until_room("rm_menu"));
    g().setting.set("race_tutor_help", hold_tutorial ? 1 : 0);
    g().setting.set("race_horn_help", horn_tutorial ? 1 : 0);
    room_goto_ext("rm_game_race");
    ASSERT_TRUE(run_until_settled(h, "rm_game_race"));
    ASSERT_NE(race_controller(), nullptr);
}

inline race_character* rider() {
    return engine().world().first<race_character>();
}

// The room position of a point of the screen given on the stage (as the camera holds its fixed
// entities): where a finger on that point of the glass touches the world now.
inline std::pair<double, double> on_screen(double sx, double sy) {
    const Globals& gl = g();
    if (const camera_control* cam = engine().world().first<camera_control>()) {
        const Rect r = cam->shown();
        return {r.x + (sx - gl.view_x) * r.w / gl.game_width,
                r.y + (sy - gl.view_y) * r.h / gl.game_height};
    }
    return {sx, sy};
}

// A finger pressed on the middle of the screen, away from the horn and the home button.
inline void hold_throttle(Harness& h, int device = 0) {
    const auto [x, y] = on_screen(700, 300);
    h.touch_down(device, x, y);
}

// The race's reports so far ("2_track_4 half_path", "102_exit", ...), each once (the first
// session's copies left out).
inline std::vector<std::string> scooter_events(Engine& e) {
    std::vector<std::string> out;
    for (const auto& s : e.service<AnalyticsService>().sent()) {
        if (s.event != "other" || !s.params) continue;
        nlohmann::json j = nlohmann::json::parse(*s.params);
        if (!j.is_object() || j.empty() ||
            j.begin().key().find("+scooter_all_sessions") == std::string::npos)
            continue;
        std::string line;
        for (j = j.begin().value(); j.is_object() && !j.empty(); j = j.begin().value())
            line += (line.empty() ? "" : " ") + j.begin().key();
        out.push_back(line);  // the launch count, the innermost value, is left out
    }
    return out;
}

inline int count_of(const std::vector<std::string>& events, const std::string& line) {
    return static_cast<int>(std::count(events.begin(), events.end(), line));
}

// An asset folder that is the generated one but for the race's tracks, which the test writes:
// every entry links to the generated folder except the path down to "tracks".
struct TrackFolder {
    std::filesystem::path root = make_temp_dir("lt-race-tracks");

    TrackFolder() {
        namespace fs = std::filesystem;
        const fs::path real = assets_dir();
        auto mirror = [](const fs::path& from, const fs::path& to, const std::string& keep) {
            fs::create_directories(to);
            for (const auto& e : fs::directory_iterator(from))
                if (e.path().filename() != keep)
                    fs::create_symlink(e.path(), to / e.path().filename());
        };
        mirror(real, root, "infinite_games");
        mirror(real / "infinite_games", root / "infinite_games", "race");
        mirror(real / "infinite_games/race", root / "infinite_games/race", "tracks");
        fs::create_directories(tracks());
        for (int n = 1; n <= race_control::track_count; ++n) copy_generated(n);
    }
    ~TrackFolder() { std::filesystem::remove_all(root); }

    std::filesystem::path tracks() const { return root / "infinite_games/race/tracks"; }
    std::filesystem::path file(int n) const {
        return tracks() / ("lvl_" + std::to_string(n) + ".0.json");
    }
    void write(int n, const std::string& text) const { std::ofstream(file(n)) << text; }
    void copy_generated(int n) const {
        std::filesystem::copy_file(assets_dir() / "infinite_games/race/tracks" / file(n).filename(),
                                   file(n), std::filesystem::copy_options::overwrite_existing);
    }
};

}  // namespace lt::test
