// Input scripts: the parser's good and bad lines, and the replay that feeds a script into a
// running engine frame by frame through the same input path a finger takes.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/runtime/input_replay.h"
#include "platform/runtime/input_script.h"
#include "tests/harness/harness.h"

namespace {

using lt::ScriptEvent;

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", std::round(v * 1000) / 1000);
    return buf;
}

// An event written back in the script's own form (keys as codes, messages as compact JSON).
std::string describe(const ScriptEvent& ev) {
    const std::string f = std::to_string(ev.frame) + " ";
    const std::string d = std::to_string(ev.device);
    switch (ev.kind) {
        case ScriptEvent::Kind::Down:
            return f + "down " + d + " " + number(ev.x) + " " + number(ev.y);
        case ScriptEvent::Kind::Move:
            return f + "move " + d + " " + number(ev.x) + " " + number(ev.y);
        case ScriptEvent::Kind::Up:
            return f + "up " + d;
        case ScriptEvent::Kind::Back:
            return f + "back";
        case ScriptEvent::Kind::Key:
            return f + "key " + std::to_string(ev.key);
        case ScriptEvent::Kind::Message:
            return f + "message " + ev.message.dump();
    }
    return "?";
}

TEST(InputScript, GoodLinesReadAsTheirEvents) {
    struct Case {
        std::string script;
        std::string last_event;
    };
    const std::vector<Case> cases = {
        {"7 down 3 512.5 -20", "7 down 3 512.5 -20"},
        {"1 down 0 0 0\n2 move 0 1e2 3.25", "2 move 0 100 3.25"},
        {"1 down 4 0 0\n1 up 4", "1 up 4"},
        {"  12\tback   # the back key", "12 back"},
        {"5 back\r", "5 back"},
        {"3 key Space", "3 key " + std::to_string(SDLK_SPACE)},
        {"3 key left shift # case and blanks", "3 key " + std::to_string(SDLK_LSHIFT)},
        {"3 key AC Back", "3 key " + std::to_string(lt::keys::back)},
        {"3 key Keypad 1", "3 key " + std::to_string(lt::keys::keypad_1)},
        {"3 key F1", "3 key " + std::to_string(SDLK_F1)},
        {"3 key A", "3 key " + std::to_string(SDLK_a)},
        {R"(9 message {"id": "remote_config", "v": [1, 2]}  # after the JSON)",
         R"(9 message {"id":"remote_config","v":[1,2]})"},
        {R"(9 message {"id":"a # b"})", R"(9 message {"id":"a # b"})"},
        {R"(9 message {})", R"(9 message {})"},
    };
    for (const Case& c : cases) {
        const lt::ScriptParse r = lt::parse_input_script(c.script, "t.txt");
        ASSERT_TRUE(r.script) << c.script << ": " << r.error;
        ASSERT_FALSE(r.script->events.empty()) << c.script;
        EXPECT_EQ(describe(r.script->events.back()), c.last_event) << c.script;
    }
}

TEST(InputScript, ABadLineNamesTheFileTheLineAndWhatIsWrong) {
    struct Case {
        std::string script;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"0 back", "t.txt:1: frame numbers start at 1"},
        {"x back", "t.txt:1: bad frame number 'x'"},
        {"-3 back", "t.txt:1: bad frame number '-3'"},
        {"5 back\n\n# later\n4 back",
         "t.txt:4: frame 4 is before frame 5 of line 1; frames must not go backwards"},
        {"5", "t.txt:1: the event is missing after the frame number"},
        {"5 tap 0 1 2", "t.txt:1: unknown event 'tap' (down, move, up, back, key or message)"},
        {"5 down 5 1 2", "t.txt:1: bad touch device '5' (0 to 4)"},
        {"5 down -1 1 2", "t.txt:1: bad touch device '-1' (0 to 4)"},
        {"5 down", "t.txt:1: the touch device is missing"},
        {"5 down 0 1", "t.txt:1: the position is missing (X Y in room units)"},
        {"5 down 0 1 nan", "t.txt:1: bad position 'nan'"},
        {"5 down 0 1 2px", "t.txt:1: bad position '2px'"},
        {"5 down 0 1 2 3", "t.txt:1: unexpected '3' at the end of the line"},
        {"5 down 0 1 2\n6 down 0 1 2", "t.txt:2: touch device 0 is already down"},
        {"5 up 1", "t.txt:1: touch device 1 is not down"},
        {"5 down 1 0 0\n6 up 1\n7 move 1 0 0", "t.txt:3: touch device 1 is not down"},
        {"5 back now", "t.txt:1: unexpected 'now' at the end of the line"},
        {"5 key # no name", "t.txt:1: the key name is missing (an SDL key name such as Space)"},
        {"5 key Nokey", "t.txt:1: unknown key name 'Nokey'"},
        {"5 message", "t.txt:1: the message is missing (a JSON object)"},
        {"5 message [1, 2]", "t.txt:1: the message must be a JSON object"},
        {R"(5 message {"id": "a"} extra)", "t.txt:1: unexpected 'extra' after the message"},
    };
    for (const Case& c : cases) {
        const lt::ScriptParse r = lt::parse_input_script(c.script, "t.txt");
        EXPECT_FALSE(r.script) << c.script;
        EXPECT_EQ(r.error, c.error) << c.script;
    }
    const lt::ScriptParse json = lt::parse_input_script("1 back\n2 message {\"id\":", "t.txt");
    EXPECT_FALSE(json.script);
    EXPECT_EQ(json.error.rfind("t.txt:2: bad JSON message (column ", 0), 0u) << json.error;
}

TEST(InputScript, FilesAreReadWholeAndAMissingFileIsAnError) {
    const auto dir = lt::test::make_temp_dir("lt-script");
    const auto file = dir / "s.txt";
    std::ofstream(file) << "# a comment\n\n1 down 0 10 20\n1 up 0\n";
    const lt::ScriptParse r = lt::load_input_script(file);
    ASSERT_TRUE(r.script) << r.error;
    ASSERT_EQ(r.script->events.size(), 2u);
    EXPECT_EQ(r.script->events[0].line, 3);
    EXPECT_EQ(r.script->events[1].line, 4);
    for (const auto& bad : {dir / "missing.txt", dir}) {
        const lt::ScriptParse m = lt::load_input_script(bad);
        EXPECT_FALSE(m.script);
        EXPECT_EQ(m.error, "letter-trail: cannot read the input script " + bad.string());
    }
    std::filesystem::remove_all(dir);
}

// ---- replay ----

std::vector<std::string> seen;

// Writes down, in room units, the input it sees each frame; moves the view on frame 3.
class probe : public lt::Entity {
    LT_ENTITY(probe, lt::Entity)
    double last_x[lt::Input::device_count] = {};
    double last_y[lt::Input::device_count] = {};

    void note(const std::string& what) {
        seen.push_back(std::to_string(world().frame()) + " " + what);
    }
    void on_begin_step() override {
        lt::Engine& e = lt::engine();
        for (int i = 0; i < lt::Input::device_count; ++i) {
            const lt::TouchDevice& d = e.input().device(i);
            const auto [x, y] = e.window_to_room(d.x, d.y);
            const std::string at = std::to_string(i) + " " + number(x) + " " + number(y);
            if (d.pressed)
                note("press " + at);
            else if (d.held && (x != last_x[i] || y != last_y[i]))
                note("move " + at);
            if (d.released) note("release " + std::to_string(i));
            last_x[i] = x;
            last_y[i] = y;
        }
        if (e.input().back_pressed()) note("back");
    }
    void on_step() override {
        if (world().frame() == 3) lt::engine().gfx().set_view(0, 0, 1024, 576);
    }
    void on_key_press(int key) override { note("key " + std::to_string(key)); }
    void on_async(const lt::Message& m) override { note("message " + m.value("id", "?")); }
};

lt::test::HarnessOptions probe_world() {
    seen.clear();
    lt::test::HarnessOptions o;
    o.register_types = [](lt::Engine& e) {
        e.types().add<probe>();
        e.rooms().add({.name = "room_probe", .layout = {{"probe", 0, 0, 0}}, .setup = [] {
                           lt::engine().gfx().set_view(200, 100, 512, 288);
                       }});
    };
    o.first_room = "room_probe";
    return o;
}

lt::InputScript script_of(const std::string& text) {
    lt::ScriptParse r = lt::parse_input_script(text, "test");
    if (!r.script) throw std::invalid_argument(r.error);
    return std::move(*r.script);
}

TEST(InputReplay, EventsArriveOnTheirFrameThroughTheViewOfThatFrame) {
    lt::test::Harness h(probe_world());
    h.engine().service<lt::InputReplay>().play(script_of(R"(
2 down 0 250 150
2 down 1 600 300
4 move 0 700 380   # the view has changed on frame 3
5 up 0
5 up 1
6 back
6 key Space
7 message {"id": "ping"}
)"));
    h.run_frames(8);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "2 press 0 250 150", "2 press 1 600 300", "4 move 0 700 380",
                        // the held finger 1 stays put on the glass: the view moved under it
                        "4 move 1 800 400", "5 release 0", "5 release 1", "6 back",
                        "6 key " + std::to_string(lt::keys::back),
                        "6 key " + std::to_string(SDLK_SPACE), "7 message ping"}));
    EXPECT_EQ(h.engine().service<lt::InputReplay>().pending(), 0u);
}

TEST(InputReplay, AScriptForFramesAlreadyPastIsRefused) {
    lt::test::Harness h(probe_world());
    h.run_frames(5);
    auto& replay = h.engine().service<lt::InputReplay>();
    EXPECT_THROW(replay.play(script_of("5 back\n9 back")), std::invalid_argument);
    replay.play(script_of("6 back\n9 back"));
    h.run_frames(2);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"6 back", "6 key " + std::to_string(lt::keys::back)}));
    EXPECT_EQ(replay.pending(), 1u);
}

}  // namespace
