// Voice lines: the callback rule frame by frame (a line that ends, with and without post-delay, a
// missing file, stalled playback, a line stopped by a newer line, by snd_lfstop or by the voice
// switch, a room change), voice queues whole and cut, the music under a line, the language
// fallback and the praise lines.

#include <gtest/gtest.h>

#include "shell/globals.h"
#include "shell/rooms/room_change.h"
#include "shell/sound/fsnd.h"
#include "shell/sound/music_track.h"
#include "shell/sound/snd.h"
#include "shell/sound/sound_toggles.h"
#include "shell/sound/voice_queue.h"
#include "tests/shell/sound_fixtures.h"

namespace lt::test {
namespace {

const SoundFixtures& fixtures() {
    static const SoundFixtures f;
    return f;
}

using Call = callback_probe::Call;

// A game settled in a plain game room on the fixture assets, with a callback probe.
struct VoiceRun {
    Harness h{sound_options(fixtures(), quiet_room)};
    EntityId probe;

    VoiceRun() {
        run_until_settled(h, quiet_room);
        probe = h.world().create<callback_probe>(0, 0)->id();
    }
    const std::vector<Call>& calls() { return h.world().get<callback_probe>(probe)->calls; }
    std::uint64_t now() const { return h.frame(); }
    // Runs until `frame`.
    void run_to(std::uint64_t frame) {
        while (h.frame() < frame) h.run_frames(1);
    }
    double music_gain() { return engine().audio().gain(music_ref(g().cur_music)); }
};

TEST(VoiceLine, CallsBackOnceOnTheFrameTheRuleGives) {
    enum class Then { Nothing, PauseAudio, NewLine, Stop, SoundOff, LeaveRoom };
    struct Case {
        const char* what;
        const char* line;
        int pd;
        Then then;  // done `at` frames after the line started
        int at;
        int callback;  // frames after the start; 0: within the call; -1: never
    };
    const int end = short_line + 1;  // the first step that finds the line over
    for (const Case& c : {
             Case{"ends", "line_30", 0, Then::Nothing, 0, end},
             Case{"ends, then its post-delay", "line_30", 12, Then::Nothing, 0, end + 12},
             Case{"missing file", "no_such_line", 12, Then::Nothing, 0, 0},
             // Paused after frame 10: the position moves once more in its step, then stands
             // still for 10 steps; a stall skips the post-delay.
             Case{"stalled playback", "line_60", 12, Then::PauseAudio, 10, 21},
             Case{"stopped by a new line", "line_60", 0, Then::NewLine, 10, 11},
             Case{"stopped by a new line, then its post-delay", "line_60", 5, Then::NewLine, 10,
                  16},
             Case{"stopped by snd_lfstop", "line_60", 0, Then::Stop, 10, 11},
             Case{"voice switched off", "line_60", 0, Then::SoundOff, 10, 11},
             Case{"room left", "line_60", 0, Then::LeaveRoom, 10, -1},
         }) {
        SCOPED_TRACE(c.what);
        VoiceRun r;
        const std::uint64_t start = r.now();
        const EntityId line = snd_lfplay(c.line, r.probe, 7, c.pd);
        EXPECT_EQ(line.valid(), c.callback != 0) << "none is returned for a line already over";
        if (c.then != Then::Nothing) {
            r.run_to(start + static_cast<std::uint64_t>(c.at));
            switch (c.then) {
                case Then::PauseAudio:
                    engine().audio().pause_all();
                    break;
                case Then::NewLine:
                    snd_lfplay("line_60");
                    break;
                case Then::Stop:
                    snd_lfstop();
                    break;
                case Then::SoundOff:
                    toggle_sound();
                    break;
                case Then::LeaveRoom:
                    room_goto_ext("rm_game_race");
                    break;
                case Then::Nothing:
                    break;
            }
        }
        r.run_to(start + 200);
        const std::vector<Call> expected =
            c.callback < 0 ? std::vector<Call>{}
                           : std::vector<Call>{{7, start + static_cast<std::uint64_t>(c.callback)}};
        EXPECT_EQ(r.calls(), expected);
        EXPECT_EQ(r.h.count("fsnd"), 0);
    }
}

TEST(VoiceLine, AQueuePlaysItsLinesInTurnAndACutQueueStillCallsBackOnce) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        bool cut;                 // a new line 40 frames in (or snd_lfstop)
        bool by_stop;
        std::vector<Call> calls;  // frames after the start
    };
    // The first line starts between frames, each next one within the step its last one ended in.
    const int first = short_line + 1, next = short_line;
    for (const Case& c : {
             Case{"three lines",
                  {"line_30", "line_30", "line_30"},
                  false,
                  false,
                  {{3, first + 2 * next}}},
             Case{"a missing line is skipped",
                  {"line_30", "nope", "line_30"},
                  false,
                  false,
                  {{3, first + next}}},
             // The cut line calls back at its next step, and the queue with it.
             Case{"cut by a new line",
                  {"line_30", "line_30", "line_30"},
                  true,
                  false,
                  {{3, 41}, {4, 40 + long_line + 1}}},
             Case{"cut by snd_lfstop", {"line_60", "line_30"}, true, true, {{3, 41}}},
         }) {
        SCOPED_TRACE(c.what);
        VoiceRun r;
        const std::uint64_t start = r.now();
        snd_qlfplay(r.probe, 3, c.lines);
        if (c.cut) {
            r.run_to(start + 40);
            if (c.by_stop)
                snd_lfstop();
            else
                snd_lfplay("line_60", r.probe, 4);
            r.h.run_frames(1);
            EXPECT_EQ(r.h.count("voice_queue"), 0) << "the cut queue calls back and goes";
        }
        r.run_to(start + 300);
        std::vector<Call> expected;
        for (const Call& call : c.calls) expected.push_back({call.event, start + call.frame});
        EXPECT_EQ(r.calls(), expected);
        EXPECT_EQ(r.h.count("voice_queue") + r.h.count("fsnd"), 0);
    }
}

TEST(VoiceLine, TheMusicStepsBackToAFifthUnderALineAndReturnsAfterIt) {
    VoiceRun r;
    ASSERT_EQ(g().cur_music, (MusicRef{actions_snd}));
    ASSERT_TRUE(music_playing(g().cur_music)) << "the room's music plays from its file";
    EXPECT_DOUBLE_EQ(r.music_gain(), 1);

    const std::uint64_t start = r.now();
    snd_lfplay("line_60", r.probe, 1);
    r.run_to(start + 3);
    EXPECT_GT(r.music_gain(), 0.2);
    EXPECT_LT(r.music_gain(), 1);
    r.run_to(start + 6);  // 100 ms from the frame after the start
    EXPECT_NEAR(r.music_gain(), 0.2, 1e-9);
    r.run_to(start + long_line + 1);
    EXPECT_EQ(r.calls(), (std::vector<Call>{{1, start + long_line + 1}}));
    EXPECT_GT(r.music_gain(), 0.2);
    r.run_to(start + long_line + 18);  // 300 ms from the end
    EXPECT_NEAR(r.music_gain(), 1, 1e-9);

    // Line after line, the music stays down until the last one ends.
    const std::uint64_t second = r.now();
    snd_lfplay("line_60");
    r.run_to(second + 20);
    snd_lfplay("line_60");
    r.run_to(second + 40);
    EXPECT_NEAR(r.music_gain(), 0.2, 1e-9);
    r.run_to(second + 20 + long_line + 18);
    EXPECT_NEAR(r.music_gain(), 1, 1e-9);

    // With the voice switch off a line is silent and leaves the music alone.
    g().sound = 0;
    const std::uint64_t silent = r.now();
    const EntityId id = snd_lfplay("line_60", r.probe, 2);
    const fsnd* line = r.h.world().get<fsnd>(id);
    ASSERT_NE(line, nullptr);
    EXPECT_DOUBLE_EQ(engine().audio().gain(line->sound), 0);
    r.run_to(silent + 30);
    EXPECT_DOUBLE_EQ(r.music_gain(), 1);
    r.run_to(silent + 100);
    EXPECT_EQ(r.calls().back(), (Call{2, silent + long_line + 1}));
}

TEST(VoiceLine, ALineComesFromItsLanguageFolderElseFromEnglish) {
    VoiceRun r;
    struct Case {
        const char* lang;
        const char* name;
        const char* file;
    };
    for (const Case& c :
         {Case{"de", "hallo", "voice/de/hallo.ogg"}, Case{"de", "hallo.ogg", "voice/de/hallo.ogg"},
          Case{"de", "g_bath_1", "voice/en/g_bath_1.ogg"},
          Case{"XX", "line_30", "voice/en/line_30.ogg"},
          Case{"../..", "line_30", "voice/en/line_30.ogg"}}) {
        g().current_mod = c.lang;
        const fsnd* line = r.h.world().get<fsnd>(snd_lfplay(c.name));
        ASSERT_NE(line, nullptr) << c.lang << " " << c.name;
        EXPECT_EQ(line->f_name, c.file);
        EXPECT_TRUE(engine().audio().is_playing(line->sound));
    }
}

TEST(VoiceLine, PraiseLinesNeverRepeatTheLastNumber) {
    VoiceRun r;
    std::optional<int> last;
    for (int i = 0; i < 40; ++i) {
        const fsnd* line = r.h.world().get<fsnd>(randomInsp());
        ASSERT_NE(line, nullptr);
        const int n = std::stoi(line->name.substr(std::string("inspiration_").size()));
        EXPECT_GE(n, 5);
        EXPECT_LE(n, 9);
        if (last) {
            EXPECT_NE(n, *last);
        }
        last = n;
    }
    const std::uint64_t start = r.now();
    randomInsp(r.probe, 5, 3);
    r.run_to(start + 40);
    EXPECT_EQ(r.calls(), (std::vector<Call>{{5, start + 15 + 1 + 3}}));
}

}  // namespace
}  // namespace lt::test
