// The letter-trail binary driven from outside, as a tester or a build check drives it: an input
// script with --trace in each run mode, and a bad script refused before the run; standard output
// holding only what a caller reads; the rooms, and the entity list a script finds things in.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "letter_games/bridge/bridge_geometry.h"
#include "platform/core/log.h"
#include "platform/files/files.h"
#include "shell/settings/settings.h"
#include "tests/app/program_run.h"
#include "tests/harness/harness.h"
#include "tests/shell/shell_fixtures.h"

namespace {
namespace fs = std::filesystem;

using GameRun = lt::test::ProgramRun;
using lt::test::read_all;
using lt::test::shell_quoted;

// Runs the game built beside this test program, in a folder of its own with a fresh save folder.
class CommandLine : public ::testing::Test {
protected:
    void SetUp() override { dir_ = lt::test::make_temp_dir("lt-cli"); }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name) << text;
        return dir_ / name;
    }

    GameRun run(std::vector<std::string> args) {
        args.insert(args.end(), {"--save-dir", (dir_ / "save").string(), "--assets",
                                 lt::test::assets_dir().string(), "--seed", "1", "--lang", "en"});
        return lt::test::run_program(lt::test::sibling_program("letter-trail"), args, dir_);
    }

    fs::path dir_;
};

// Checks the trace of a run that ended after `frames` frames: well-formed lines starting in
// rm_start, ending with the summary line in the room the trace last entered.
void expect_traced_run(const GameRun& r, int frames) {
    ASSERT_EQ(r.exit_code, 0) << r.err;
    ASSERT_GE(r.out.size(), 2u);
    EXPECT_EQ(r.out.front(), "frame 0 room rm_start");
    const std::regex trace_line(R"(frame \d+ (room|create) [A-Za-z_0-9]+)");
    std::string last_room;
    for (std::size_t i = 0; i + 1 < r.out.size(); ++i) {
        EXPECT_TRUE(std::regex_match(r.out[i], trace_line)) << r.out[i];
        if (const auto at = r.out[i].find(" room "); at != std::string::npos)
            last_room = r.out[i].substr(at + 6);
    }
    EXPECT_EQ(r.out.back(), "room " + last_room + " frame " + std::to_string(frames));
}

// Reaches the first screen and taps an empty spot of it (between the settings gear and the play
// button).
const char* const tap_script = R"(# the first screen stands by frame 10
10 down 0 260 140
12 up 0
14 message {"id": "Update", "event": "Last_ver"}
)";

TEST_F(CommandLine, AScriptedTapOnTheFirstScreenRunsHeadlessWithATrace) {
    const GameRun r = run({"--video=none", "--frames", "30", "--trace", "--input",
                           write("tap.txt", tap_script).string()});
    expect_traced_run(r, 30);
    EXPECT_EQ(r.err.find("input script"), std::string::npos) << r.err;
}

// Writes a finger's moves from (x0, y0) to (x1, y1), `step` room units a frame from frame `frame`
// + 1 on; the frame of the last move.
int append_drag(std::ostream& s, int frame, double x0, double y0, double x1, double y1,
                double step) {
    const double length = std::hypot(x1 - x0, y1 - y0);
    const int steps = static_cast<int>(length / step) + 1;
    for (int i = 1; i <= steps; ++i) {
        const double t = std::min(1.0, i * step / length);
        s << frame + i << " move 0 " << x0 + (x1 - x0) * t << ' ' << y0 + (y1 - y0) * t << '\n';
    }
    return frame + steps;
}

// Taps the menu's play button, waits for the letter "a" to be ready and drags a finger down its
// first stroke, at 3 room units a frame from its top to its foot; the finger lifts on `last`.
std::string play_and_trace_script(int& last) {
    std::ostringstream s;
    s << "150 down 0 512 260\n152 up 0\n700 down 0 499 105\n";
    last = append_drag(s, 700, 499, 105, 381, 436, 3) + 5;
    s << last << " up 0\n";
    return s.str();
}

// The frame of the first analytics report of the first stroke of "a" with this step, or -1.
int stroke_report(const fs::path& analytics, const std::string& step) {
    std::istringstream lines(read_all(analytics));
    for (std::string line; std::getline(lines, line);) {
        const auto j = nlohmann::json::parse(line);
        const std::string params = j.value("params", "");
        if (params.find("letter_a_all_sessions") != std::string::npos &&
            params.find("{\"contour_1\":{\"" + step + "\"") != std::string::npos)
            return j["frame"].get<int>();
    }
    return -1;
}

// From a save whose tracing tutorial is done the first stroke waits for a finger: the script's
// drag starts it ("2_start") and finishes it before the finger lifts.
TEST_F(CommandLine, AScriptPlaysFromTheMenuIntoTracingAndDragsAlongTheFirstStroke) {
    auto setting = lt::setting_defaults();
    setting["tutor_tracing"] = 0;
    lt::test::write_map(dir_ / "save", "setting.map", setting);
    int last = 0;
    const std::string script = play_and_trace_script(last);
    const GameRun r = run({"--video=none", "--frames", "900", "--trace", "--input",
                           write("play.txt", script).string()});
    expect_traced_run(r, 900);
    EXPECT_EQ(r.out.back(), "room rm_game_tracing frame 900");
    EXPECT_EQ(r.err.find("input script"), std::string::npos) << r.err;
    const fs::path analytics = dir_ / "save" / "analytics.jsonl";
    const int started = stroke_report(analytics, "2_start");
    const int finished = stroke_report(analytics, "3_finish");
    EXPECT_GT(started, 700) << "the finger, not a demonstration, started the stroke";
    EXPECT_GT(finished, started);
    EXPECT_LE(finished, last) << "the stroke was finished before the finger lifted";
}

// Enters the pop-it room and taps across the board twice on a grid finer than a dome, so every
// dome of the first board is popped whichever letter the bag gives first.
std::string popit_sweep_script() {
    std::ostringstream s;
    int frame = 30;
    for (int sweep = 0; sweep < 2; ++sweep)
        for (int y = 100; y <= 450; y += 30)
            for (int x = 300; x <= 725; x += 30) {
                s << frame << " down 0 " << x << ' ' << y << '\n' << frame + 1 << " up 0\n";
                frame += 2;
            }
    return s.str();
}

// The "popit" game events of a run's analytics.jsonl, by value.
std::vector<std::string> popit_events(const fs::path& file) {
    std::vector<std::string> out;
    std::istringstream lines(read_all(file));
    for (std::string line; std::getline(lines, line);) {
        const auto j = nlohmann::json::parse(line);
        if (!j.contains("params")) continue;
        const auto chain = nlohmann::json::parse(j["params"].get<std::string>());
        for (const auto& [group, inner] : chain.items())
            if (group.find("+popit_all_sessions") != std::string::npos)
                out.push_back(inner.begin().key());
    }
    return out;
}

TEST_F(CommandLine, AScriptPopsTheFirstPopitBoardAndTheNextOneComes) {
    const GameRun r = run({"--video=none", "--frames", "1300", "--trace", "--goto", "rm_game_popit",
                           "--input", write("popit.txt", popit_sweep_script()).string()});
    expect_traced_run(r, 1300);
    EXPECT_EQ(r.out.back(), "room rm_game_popit frame 1300");
    EXPECT_EQ(r.err.find("input script"), std::string::npos) << r.err;
    const auto events = popit_events(dir_ / "save" / "analytics.jsonl");
    ASSERT_GE(events.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 6),
              (std::vector<std::string>{"1_enter", "2_start", "3_finish", "100_exit_success",
                                        "102_exit", "1_enter"}));
}

// The desktop console's Space opens the path editor, whose S walks the preview of the first part
// and whose T with a press on the menu and on the path adds a walk switch.
const char* const path_editor_script = R"(# the first screen stands by frame 10
10 key Space
40 key S
60 key T
62 down 0 100 175
63 up 0
70 key F2
)";

TEST_F(CommandLine, AScriptOpensThePathEditorFromTheConsoleAndWalksThePreview) {
    const GameRun r = run({"--video=none", "--frames", "90", "--trace", "--input",
                           write("editor.txt", path_editor_script).string()});
    expect_traced_run(r, 90);
    EXPECT_EQ(r.out.back(), "room rm_path_redactor frame 90");
    const auto has = [&](const std::string& line) {
        return std::any_of(r.out.begin(), r.out.end(),
                           [&](const std::string& l) { return l.ends_with(line); });
    };
    EXPECT_TRUE(has("create path_redactor"));
    EXPECT_TRUE(has("create path_entity")) << "the preview walker";
    EXPECT_EQ(r.err.find("input script"), std::string::npos) << r.err;
}

TEST_F(CommandLine, AScriptRunsOffscreenAndEndsWithAScreenshot) {
    const fs::path shot = dir_ / "last.png";
    const GameRun r =
        run({"--video=offscreen", "--size", "640x360", "--frames", "20", "--trace", "--screenshot",
             shot.string(), "--input", write("tap.txt", tap_script).string()});
    expect_traced_run(r, 20);
    EXPECT_GT(fs::file_size(shot), 0u);
    // The message on frame 14 came before the end; nothing else was left.
    EXPECT_EQ(r.err.find("input script"), std::string::npos) << r.err;
}

TEST_F(CommandLine, EventsAfterTheLastFrameAreReported) {
    const GameRun r =
        run({"--video=none", "--frames", "11", "--input", write("tap.txt", tap_script).string()});
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_NE(r.err.find("letter-trail: the run ended before 2 events of the input script"),
              std::string::npos)
        << r.err;
}

TEST_F(CommandLine, ABadScriptStopsBeforeTheRunWithItsLineAndExitCode2) {
    const fs::path bad = write("bad.txt", "# comment\n5 down 0 10 10\n3 up 0\n");
    const GameRun r = run({"--video=none", "--frames", "30", "--trace", "--input", bad.string()});
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_EQ(r.err, bad.string() +
                         ":3: frame 3 is before frame 5 of line 2; frames must not go "
                         "backwards\n");
    EXPECT_TRUE(r.out.empty()) << "the run started: " << r.out.front();

    const GameRun missing = run({"--video=none", "--input", (dir_ / "none.txt").string()});
    EXPECT_EQ(missing.exit_code, 2);
    EXPECT_TRUE(missing.out.empty());
}

// Goes straight to find the letter on a fresh save (the insects of "a", with the tutorial due),
// waits for the tutorial's two demonstration taps and taps along the middle of the crowd.
std::string find_the_letter_script() {
    std::ostringstream s;
    int f = 500;
    for (int x = 150; x <= 870; x += 80, f += 4)
        s << f << " down 0 " << x << " 360\n" << f + 1 << " up 0\n";
    return s.str();
}

// The first values after `key` of the game events of a run's analytics.jsonl that carry
// ("{letter}", key, ...), such as "tap_games" or "jumps".
std::vector<std::string> letter_event_values(const fs::path& file, const std::string& key) {
    std::vector<std::string> out;
    std::istringstream lines(read_all(file));
    for (std::string line; std::getline(lines, line);) {
        const auto j = nlohmann::json::parse(line);
        if (!j.contains("params")) continue;
        const auto params = nlohmann::json::parse(j["params"].get<std::string>());
        for (const auto& [group, chain] : params.items())
            if (group.find("_all_sessions") != std::string::npos && chain.contains(key))
                out.push_back(chain[key].begin().key());
    }
    return out;
}

TEST_F(CommandLine, AScriptTapsTheInsectsOfFindTheLetterAfterItsTutorial) {
    const GameRun r =
        run({"--video=none", "--goto", "rm_game_find_woods", "--frames", "600", "--trace",
             "--input", write("find.txt", find_the_letter_script()).string()});
    expect_traced_run(r, 600);
    EXPECT_EQ(r.out.back(), "room rm_game_find_woods frame 600");
    for (const char* type : {" create wood_entity", " create help_hand"})
        EXPECT_NE(std::find_if(r.out.begin(), r.out.end(),
                               [&](const std::string& l) { return l.ends_with(type); }),
                  r.out.end())
            << type;
    EXPECT_EQ(r.err.find("input script"), std::string::npos) << r.err;
    EXPECT_EQ(letter_event_values(dir_ / "save" / "analytics.jsonl", "tap_games"),
              (std::vector<std::string>{"1_enter", "2_start"}));
}

// Straight into the race: a finger held on the screen from frame 30 rides the scooter; by frame
// 600 it has taken letters (each flares as it is taken) and the race has reported its track.
TEST_F(CommandLine, AScriptHoldsTheThrottleInTheRaceAndTakesLetters) {
    const GameRun r = run({"--video=none", "--frames", "600", "--trace", "--goto", "rm_game_race",
                           "--input", write("ride.txt", "30 down 0 700 300\n590 up 0\n").string()});
    expect_traced_run(r, 600);
    EXPECT_EQ(r.out.back(), "room rm_game_race frame 600");
    auto created = [&](const std::string& type) {
        return std::any_of(r.out.begin(), r.out.end(),
                           [&](const std::string& l) { return l.ends_with(" create " + type); });
    };
    EXPECT_TRUE(created("race_character"));
    EXPECT_TRUE(created("race_letter"));
    EXPECT_TRUE(created("disposable_animation")) << "no letter was taken";
    EXPECT_EQ(r.err.find("[ERROR]"), std::string::npos) << r.err;
    const std::string reports = read_all(dir_ / "save" / "analytics.jsonl");
    EXPECT_NE(reports.find("scooter_all_sessions"), std::string::npos);
    EXPECT_NE(reports.find("2_track_"), std::string::npos);
}

// Goes straight to the platformer on a fresh save (the letter round's "a", with the tutorial
// due): after the tutorial's hand has jumped onto its item, a finger taps the screen every 25
// frames, where the scrolling view will be (the runner starts at 225 on frame 2 and runs 10 a
// frame), until the round has gone on to the next letter's tracing.
std::string platformer_script() {
    std::ostringstream s;
    for (int f = 150; f < 1200; f += 25)
        s << f << " down 0 " << 225 + 10 * (f - 2) + 100 << " 300\n" << f + 1 << " up 0\n";
    return s.str();
}

TEST_F(CommandLine, AScriptJumpsThroughAPlatformerRoundAfterItsTutorial) {
    const GameRun r =
        run({"--video=none", "--goto", "rm_game_platformer", "--frames", "1200", "--trace",
             "--input", write("jumps.txt", platformer_script()).string()});
    expect_traced_run(r, 1200);
    EXPECT_EQ(r.out.back(), "room rm_game_tracing frame 1200");
    for (const char* type : {" create help_hand", " create platformer_letter", " create toilet"})
        EXPECT_NE(std::find_if(r.out.begin(), r.out.end(),
                               [&](const std::string& l) { return l.ends_with(type); }),
                  r.out.end())
            << type;
    const std::vector<std::string> values =
        letter_event_values(dir_ / "save" / "analytics.jsonl", "jumps");
    ASSERT_GE(values.size(), 4u);
    EXPECT_EQ(values[0], "1_enter");
    EXPECT_EQ(values[1], "0_hint") << "the tutorial's hand";
    EXPECT_EQ(std::count_if(values.begin(), values.end(),
                            [](const std::string& v) { return v.starts_with("3_letter_number_"); }),
              3);
    EXPECT_EQ(std::vector<std::string>(values.end() - 3, values.end()),
              (std::vector<std::string>{"4_finish", "100_exit_success", "102_exit"}));
}

// The ad SDK asks for the age (a message of the script); the next way into the menu, back from
// the letter map, opens the age gate, where the script taps the year, taps the wheel one row
// down, presses OK and then Confirm: the menu follows and the age went to analytics.
const char* const age_gate_script =
    R"(10 message {"id": "iron_source", "type": "cmp", "action": "age_gate"}
20 down 0 850 288
22 up 0
80 down 0 68 67
82 up 0
130 down 0 512 287
132 up 0
140 down 0 512 347
142 up 0
170 down 0 637 442
172 up 0
180 down 0 512 427
182 up 0
)";

TEST_F(CommandLine, AScriptGoesThroughTheAgeGateIntoTheMenu) {
    const GameRun r = run({"--video=none", "--frames", "240", "--trace", "--input",
                           write("age.txt", age_gate_script).string()});
    expect_traced_run(r, 240);
    EXPECT_EQ(r.out.back(), "room rm_menu frame 240");
    std::vector<std::string> rooms;
    for (const std::string& line : r.out)
        if (const auto at = line.find(" room ");
            at != std::string::npos && line.rfind("frame", 0) == 0)
            rooms.push_back(line.substr(at + 6));
    const auto gate = std::find(rooms.begin(), rooms.end(), "rm_age_input");
    ASSERT_NE(gate, rooms.end());
    EXPECT_EQ(*std::prev(gate), "rm_menu") << "the menu's set-up sends the grown-up on";
    EXPECT_EQ(*std::next(gate), "rm_menu");
    EXPECT_EQ(r.err.find("input script"), std::string::npos) << r.err;
    std::istringstream reports(read_all(dir_ / "save" / "analytics.jsonl"));
    bool reported = false;
    for (std::string line; std::getline(reports, line);) {
        const auto j = nlohmann::json::parse(line);
        reported = reported || (j["event"] == "ads_counter" &&
                                j.value("params", "") == R"({"age_gate":{"age_input":"14"}})");
    }
    EXPECT_TRUE(reported);
}

// A scripted child in an endless game: every line of analytics.jsonl of two runs with the same seed
// and the same script, and how many of them are the game's own group.
struct ScriptedPlay {
    std::vector<std::string> first, second;
    int in_group = 0;
};

// Drags from each of the assemble game's eight letter spots to the word row and to the sky, once
// the tutorial's hand has shown the first letter.
std::string assemble_script() {
    const double spots[8][2] = {{277, 147}, {487, 170}, {710, 192}, {924, 255},
                                {201, 508}, {417, 485}, {603, 470}, {817, 505}};
    std::ostringstream s;
    int f = 320;
    for (int round = 0; round < 2; ++round)
        for (const auto& spot : spots) {
            const double tx = round == 0 ? 512 : 420, ty = round == 0 ? 340 : 260;
            s << f << " down 0 " << spot[0] << ' ' << spot[1] << '\n';
            for (int i = 1; i <= 20; ++i)
                s << f + i << " move 0 " << spot[0] + (tx - spot[0]) * i / 20 << ' '
                  << spot[1] + (ty - spot[1]) * i / 20 << '\n';
            s << f + 21 << " up 0\n";
            f += 45;
        }
    return s.str();
}

// Taps over the bath's bubbles as they rise, a finger that never rests.
std::string bath_script() {
    std::ostringstream s;
    for (int k = 0; k < 150; ++k) {
        const int f = 200 + 6 * k;
        s << f << " down 0 " << 500 + (k * 37) % 210 << ' ' << 140 + (k * 53) % 230 << '\n';
        s << f + 2 << " up 0\n";
    }
    return s.str();
}

TEST_F(CommandLine, AScriptPlaysEachEndlessGameAndTheSameSeedGivesTheSameAnalytics) {
    struct Game {
        const char* room;
        const char* group;
        std::string script;
        int frames;
    };
    for (const Game& game : {Game{"rm_game_assemble", "word_clouds", assemble_script(), 1100},
                             Game{"rm_game_bath", "soap_bubbles", bath_script(), 1200}}) {
        SCOPED_TRACE(game.room);
        ScriptedPlay play;
        const fs::path script = write("play.txt", game.script);
        for (auto* lines : {&play.first, &play.second}) {
            fs::remove_all(dir_ / "save");
            const GameRun r = run({"--video=none", "--frames", std::to_string(game.frames),
                                   "--goto", game.room, "--input", script.string()});
            ASSERT_EQ(r.exit_code, 0) << r.err;
            EXPECT_EQ(r.out.back(),
                      std::string("room ") + game.room + " frame " + std::to_string(game.frames));
            EXPECT_EQ(r.err.find("input script"), std::string::npos) << r.err;
            std::istringstream in(read_all(dir_ / "save" / "analytics.jsonl"));
            for (std::string line; std::getline(in, line);) lines->push_back(line);
        }
        for (const std::string& line : play.first)
            play.in_group +=
                line.find(std::string("+") + game.group + "_all_sessions") != std::string::npos;
        // More than the room's entering: the script's touches played.
        EXPECT_GE(play.in_group, 3);
        EXPECT_EQ(play.first, play.second);
    }
}

// From the colouring gallery: a tap on the first picture (a started one, so no introduction
// waits), on the red of the palette and on the sky.
const char* const coloring_script = R"(# the gallery stands by frame 15
20 down 0 237 209
21 up 0
60 down 0 879 219
61 up 0
80 down 0 130 293
81 up 0
)";

TEST_F(CommandLine, AScriptColoursTheSkyOfAPictureFromTheGallery) {
    {
        lt::Log log;
        log.set_echo(false);
        lt::Files(dir_ / "save", log).save_map("saves/balloon.map", {{"5", 255}});
    }
    const GameRun r = run({"--video=offscreen", "--size", "320x180", "--frames", "100", "--trace",
                           "--goto", "rm_game_coloring_gallery", "--input",
                           write("coloring.txt", coloring_script).string()});
    expect_traced_run(r, 100);
    EXPECT_EQ(r.out.back(), "room rm_game_coloring frame 100");
    EXPECT_EQ(r.err.find("input script"), std::string::npos) << r.err;
    lt::Log log;
    log.set_echo(false);
    const nlohmann::json map = lt::Files(dir_ / "save", log).load_map("saves/balloon.map").map;
    EXPECT_EQ(map.value("0", 0), 3490034) << "the sky in the palette's red";
    EXPECT_EQ(map.value("5", 0), 255) << "the earlier colour kept";
    EXPECT_TRUE(fs::exists(dir_ / "save" / "saves" / "save_spr_preview_balloon.png"));
}

// The remote configuration of a file: only the raw events it enables go to analytics.jsonl, from
// the frame after its answer; a broken file leaves the service offline, so nothing goes out.
TEST_F(CommandLine, RemoteConfigurationFromAFileDecidesWhatIsReported) {
    const fs::path config =
        write("remote.json",
              R"({"values": {"enable_metrica": ["funnel"]}, "delay": 0, "answer": "fetched"})");
    GameRun r = run({"--video=none", "--frames", "30", "--remote-config", config.string()});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    std::istringstream lines(read_all(dir_ / "save" / "analytics.jsonl"));
    int funnel = 0;
    for (std::string line; std::getline(lines, line);) {
        const auto j = nlohmann::json::parse(line);
        EXPECT_EQ(j["event"], "funnel") << line;
        EXPECT_EQ(j["frame"], 2) << line;
        ++funnel;
    }
    EXPECT_GT(funnel, 0);

    fs::remove_all(dir_ / "save");
    r = run({"--video=none", "--frames", "30", "--remote-config",
             write("broken.json", R"({"values": 3})").string()});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.err.find("[ERROR] [remote config]"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir_ / "save" / "analytics.jsonl"));

    r = run({"--video=none", "--remote-config"});
    EXPECT_EQ(r.exit_code, 2);
}

// The picture width the manifest gives for an asset path; 0 when it lacks it.
double manifest_width(const std::string& path) {
    const auto manifest = nlohmann::json::parse(read_all(lt::test::assets_dir() / "manifest.json"));
    for (const auto& e : manifest["assets"])
        if (e.value("path", "") == path) return e.value("width", 0.0);
    return 0;
}

// In the bridge for "a" (a fresh progress) with its tutorial done, a finger lifts the first loose
// plank and drags it down to the gap of "apple", 10 room units a frame.
TEST_F(CommandLine, AScriptDragsAPlankIntoTheFirstGapOfTheBridge) {
    auto setting = lt::setting_defaults();
    setting["lang"] = "en";
    setting["tutor_bridge"] = 0;
    lt::test::write_map(dir_ / "save", "setting.map", setting);
    double island_x = 0;
    const lt::BridgeSpan apple =
        lt::place_bridge(lt::bridge_first_island_x, manifest_width("games/bridge/island_0.png"), 5,
                         manifest_width("games/bridge/bridge_5.png"), island_x);
    const double x0 = 190, y0 = 110, x1 = apple.slots[0].x, y1 = apple.slots[0].y;
    std::ostringstream s;
    s << "120 down 0 " << x0 << ' ' << y0 << '\n';
    const int last = append_drag(s, 140, x0, y0, x1, y1, 10);
    s << last + 5 << " up 0\n";
    const GameRun r =
        run({"--video=none", "--size", "1280x720", "--frames", "600", "--trace", "--goto",
             "rm_game_bridge", "--input", write("bridge.txt", s.str()).string()});
    expect_traced_run(r, 600);
    EXPECT_EQ(r.out.back(), "room rm_game_bridge frame 600");
    const std::string reports = read_all(dir_ / "save" / "analytics.jsonl");
    EXPECT_NE(reports.find(R"(letter_a_all_sessions\":{\"bridge\":{\"3_letter_1\")"),
              std::string::npos)
        << reports;
    EXPECT_EQ(reports.find("2_fail_letter"), std::string::npos);
    EXPECT_EQ(r.err.find("input script"), std::string::npos) << r.err;
}

// Standard output holds what a caller reads: the trace and the last line here. The menu's voice
// lines and the analytics dropped before the remote configuration answers go to standard error.
TEST_F(CommandLine, StandardOutputCarriesOnlyWhatACallerReads) {
    const GameRun r = run({"--video=none", "--frames", "300", "--trace"});
    expect_traced_run(r, 300);
    EXPECT_NE(r.err.find("$$ Didn't send metrica: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("voice/en/"), std::string::npos) << r.err;
    const GameRun help = run({"--help"});
    EXPECT_EQ(help.exit_code, 0);
    ASSERT_FALSE(help.out.empty());
    EXPECT_EQ(help.out.front(), "Usage: letter-trail [options]");
    EXPECT_EQ(help.err, "");
}

TEST_F(CommandLine, AnUnknownRoomEndsWithExitCode2AndTheListOfRooms) {
    const GameRun listed = run({"--list-rooms"});
    ASSERT_EQ(listed.exit_code, 0) << listed.err;
    for (const char* room : {"rm_start", "rm_menu", "rm_free_res", "rm_game_tracing"})
        EXPECT_NE(std::find(listed.out.begin(), listed.out.end(), room), listed.out.end()) << room;
    EXPECT_TRUE(std::is_sorted(listed.out.begin(), listed.out.end()));
    EXPECT_FALSE(fs::exists(dir_ / "save" / "setting.map")) << "nothing ran";

    const GameRun bad = run({"--video=none", "--frames", "30", "--goto", "rm_nowhere"});
    EXPECT_EQ(bad.exit_code, 2);
    EXPECT_TRUE(bad.out.empty()) << bad.out.front();
    EXPECT_NE(bad.err.find("letter-trail: bad --goto value rm_nowhere"), std::string::npos)
        << bad.err;
    for (const std::string& room : listed.out)
        EXPECT_NE(bad.err.find("\n  " + room + "\n"), std::string::npos) << room;
}

// After each named frame one line per live entity, in creation order; the same seed gives the
// same lines on a fresh save.
TEST_F(CommandLine, DumpEntitiesListsTheLiveEntitiesAfterEachNamedFrame) {
    const std::vector<std::string> args = {"--video=none", "--frames", "130", "--dump-entities",
                                           "120,0,999"};
    const GameRun r = run(args);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::regex entity_line(
        R"(frame (0|120) entity [A-Za-z_0-9]+ (\d+) -?[0-9.e+-]+ -?[0-9.e+-]+ -?[0-9.e+-]+ [01] \S+ \S+)");
    ASSERT_GE(r.out.size(), 2u);
    EXPECT_EQ(r.out.front(), "frame 0 entity start_control 1 512 287.5 0 1 - -");
    long previous = 0;
    std::string previous_frame = "0";
    bool play_button = false;
    for (std::size_t i = 0; i + 1 < r.out.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(r.out[i], m, entity_line)) << r.out[i];
        const long id = std::stol(m[2]);
        if (m[1] == previous_frame) {
            EXPECT_GT(id, previous) << r.out[i] << ": creation order";
        }
        previous = id;
        previous_frame = m[1];
        play_button =
            play_button || (r.out[i].find(" entity menu_btn_play ") != std::string::npos &&
                            r.out[i].ends_with(" 512 260 0 1 UI/buttons/btn_play.png -"));
    }
    EXPECT_TRUE(play_button);
    EXPECT_EQ(r.out.back(), "room rm_menu frame 130");
    EXPECT_NE(r.err.find("the run ended before frame 999 of --dump-entities"), std::string::npos);

    fs::remove_all(dir_ / "save");
    EXPECT_EQ(run(args).out, r.out) << "the same seed, the same lines";
    EXPECT_EQ(run({"--dump-entities", "5,x"}).exit_code, 2);
}

// scripts/tap-play-button.sh finds the play button in the entity list of the menu, taps it there
// and reaches tracing.
TEST_F(CommandLine, AScriptTapsThePlayButtonWhereTheEntityListPutsIt) {
    const GameRun r = lt::test::run_program(
        fs::path(LT_SOURCE_DIR) / "scripts" / "tap-play-button.sh",
        {lt::test::sibling_program("letter-trail").string(), lt::test::assets_dir().string()},
        dir_);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    ASSERT_EQ(r.out.size(), 1u) << r.err;
    EXPECT_NE(r.out[0].find("tapped menu_btn_play at 512 260; frame "), std::string::npos)
        << r.out[0];
    EXPECT_NE(r.out[0].find(" room rm_game_tracing"), std::string::npos) << r.out[0];
}

}  // namespace

