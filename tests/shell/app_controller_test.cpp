// The app controller: the room music, the rate-us prompt, "enter.txt", `room_pre`, the in-app
// update bookkeeping and the remote-configuration readiness.

#include <gtest/gtest.h>

#include "shell/hooks.h"
#include "shell/rooms/room_change.h"
#include "shell/settings/settings.h"
#include "shell/startup/room_music.h"
#include "tests/shell/shell_fixtures.h"

namespace lt::test {
namespace {

// Records what the room music asks of the sound layer, as "snd menu_snd", "stop actions_snd",
// "resume menu_snd", "fade menu_snd 1".
struct SoundRecorder {
    std::vector<std::string> calls;
    bool paused = false;
    std::int64_t next_handle = 100;

    void install() {
        SoundHooks& s = hooks().sound;
        s.snd = [this](const std::string& name, bool loop, int priority) -> std::int64_t {
            calls.push_back("snd " + name + (loop ? " loop" : "") + " p" +
                            std::to_string(priority));
            return name == platformer_music ? next_handle++ : -4;
        };
        s.stop = [this](const MusicRef& t) { calls.push_back("stop " + label(t)); };
        s.is_paused = [this](const MusicRef&) { return paused; };
        s.resume = [this](const MusicRef& t) { calls.push_back("resume " + label(t)); };
        s.fade = [this](const MusicRef& t, double gain, int ms) {
            calls.push_back("fade " + label(t) + " " + std::to_string(static_cast<int>(gain)) +
                            " " + std::to_string(ms));
        };
    }
    static std::string label(const MusicRef& t) {
        return t.handle == -4 ? t.name : t.name + "#" + std::to_string(t.handle);
    }
    std::vector<std::string> take() { return std::exchange(calls, {}); }
};

// A whole room change: through rm_free_res into the room.
void change_room(Harness& h, const std::string& room) {
    room_goto_ext(room);
    h.run_until_room("rm_free_res", 5);
    h.run_until_room(room, 5);
}

TEST(AppController, RoomMusicFollowsTheTable) {
    HarnessOptions o;
    o.start = false;
    Harness h(o);
    SoundRecorder rec;
    rec.install();
    h.engine().start(first_room);
    h.run_until_room("rm_menu");
    using V = std::vector<std::string>;
    EXPECT_EQ(rec.take(), (V{"snd menu_snd loop p1", "fade menu_snd 1 100"}))
        << "rm_start and rm_free_res change nothing; the menu starts its track";
    EXPECT_EQ(g().cur_music, (MusicRef{menu_snd}));

    change_room(h, "rm_menu_map");
    EXPECT_EQ(rec.take(), (V{"fade menu_snd 1 100", "snd actions_snd loop p1", "stop menu_snd",
                             "fade actions_snd 1 100"}))
        << "another room starts the action track, then stops the old one";
    change_room(h, "rm_game_tracing");
    EXPECT_EQ(rec.take(), (V{"fade actions_snd 1 100", "fade actions_snd 1 100"}))
        << "the action track runs on without a restart";
    change_room(h, "rm_game_platformer");
    EXPECT_EQ(rec.take(),
              (V{"fade actions_snd 1 100", "stop actions_snd", "snd na_platformer_idle loop p1",
                 "fade na_platformer_idle#100 1 100"}));
    EXPECT_EQ(g().cur_music, (MusicRef{platformer_music, 100}));
    change_room(h, "rm_menu");
    EXPECT_EQ(rec.take(), (V{"fade na_platformer_idle#100 1 100", "stop na_platformer_idle#100",
                             "snd menu_snd loop p1", "fade menu_snd 1 100"}));
    change_room(h, "rm_menu");
    EXPECT_EQ(rec.take(), (V{"fade menu_snd 1 100", "stop menu_snd", "snd menu_snd loop p1",
                             "fade menu_snd 1 100"}))
        << "the menu restarts its music at every entry";

    rec.paused = true;
    change_room(h, "rm_game_bath");
    EXPECT_EQ(rec.take(), (V{"resume menu_snd", "fade menu_snd 1 100", "snd actions_snd loop p1",
                             "stop menu_snd", "resume actions_snd", "fade actions_snd 1 100"}))
        << "a paused track resumes at a room start";
    rec.paused = false;

    g().music = 0;
    change_room(h, "rm_menu");
    change_room(h, "rm_game_platformer");
    EXPECT_TRUE(rec.take().empty()) << "with the music off no room start touches the track";
    EXPECT_EQ(g().cur_music, (MusicRef{actions_snd}));
    g().music = 1;
    change_room(h, "rm_game_race");
    EXPECT_EQ(rec.take(), (V{"fade actions_snd 1 100", "fade actions_snd 1 100"}));
}

TEST(AppController, AsksForARatingAtTheFirstMenuEntryOfEveryThirdLaunch) {
    struct Case {
        int launch;
        const char* device;  // "de": the language room comes first
        int prompts;
    };
    for (const Case& c : {Case{1, "en", 0}, Case{2, "en", 0}, Case{3, "en", 1}, Case{4, "en", 0},
                          Case{6, "en", 1}, Case{9, "en", 1}, Case{3, "de", 0}}) {
        SCOPED_TRACE("launch " + std::to_string(c.launch) + " device " + c.device);
        HarnessOptions o;
        o.start = false;
        o.device_language = c.device;
        Harness h(o);
        auto m = setting_defaults();
        m["run"] = c.launch - 1;
        write_map(h.save_dir(), "setting.map", m);
        int prompts = 0;
        hooks().show_rateus = [&] { ++prompts; };
        h.engine().start(first_room);
        h.run_until([&] { return h.room() == "rm_menu" || h.room() == "rm_langSel"; }, 60,
                    "the first screen");
        if (h.room() == "rm_langSel") change_room(h, "rm_menu");
        change_room(h, "rm_menu_map");
        change_room(h, "rm_menu");
        EXPECT_EQ(prompts, c.prompts);
    }
}

TEST(AppController, WritesEnterTxtAtTheFirstMenuEntryWhenOnlineWithAdsOn) {
    struct Case {
        bool online;
        int ad;
        bool written;
    };
    for (const Case& c : {Case{true, 1, true}, Case{false, 1, false}, Case{true, 0, false}}) {
        HarnessOptions o;
        o.start = false;
        Harness h(o);
        h.engine().device().set_online(c.online);
        h.engine().start(first_room);
        g().ad = c.ad;
        h.run_until_room("rm_menu");
        EXPECT_EQ(h.engine().files().read_text("enter.txt").value_or("none"),
                  c.written ? "+" : "none");
    }
}

TEST(AppController, RemembersTheLastRoomLeftOutsideThePassThroughRoom) {
    Harness h;
    h.run_until_room("rm_menu");
    EXPECT_EQ(g().room_pre, "rm_start");
    change_room(h, "rm_game_tracing");
    EXPECT_EQ(g().room_pre, "rm_menu") << "rm_free_res is not remembered";
    h.world().goto_room("rm_inter");
    h.run_frames(1);
    EXPECT_EQ(g().room_pre, "rm_game_tracing");
    h.world().goto_room("rm_game_bath");
    h.run_frames(1);
    EXPECT_EQ(g().room_pre, "rm_game_tracing") << "rm_inter is not remembered";
}

TEST(AppController, KeepsTheUpdateBookkeeping) {
    HarnessOptions o;
    o.start = false;
    Harness h(o);
    write_map(h.save_dir(), "upd.map",
              {{"flexible_start", 4}, {"immediate_start", 1}, {"last_showFlex", 5}});
    h.engine().start(first_room);
    h.run_until_room("rm_menu");
    EXPECT_EQ(read_map(h.save_dir(), "upd.map")["immediate_start"], 0) << "reset at every launch";

    h.post({{"id", "Update"}, {"event", "Immediate_close"}});
    h.run_frames(1);
    EXPECT_EQ(read_map(h.save_dir(), "upd.map")["immediate_start"], 0) << "held in memory";
    h.post({{"id", "Update"}, {"event", "Flexible_close"}});
    h.run_frames(1);
    auto upd = read_map(h.save_dir(), "upd.map");
    EXPECT_EQ(upd["immediate_start"], 1) << "written with the next save";
    EXPECT_EQ(upd["flexible_start"], 5);
    EXPECT_EQ(upd["last_showFlex"], datetime_value(h.engine().clock().now()));

    h.post({{"id", "Update"}, {"event", "Last_ver"}});
    h.post({{"id", "Update"}, {"event", "Unknown"}});
    h.post({{"id", "Update"}});
    h.post("not a map");
    h.run_frames(1);
    upd = read_map(h.save_dir(), "upd.map");
    EXPECT_EQ(upd, upd_defaults());
    EXPECT_TRUE(h.logged("last version!"));
}

TEST(AppController, MarksRemoteConfigurationAppliedOnASuccessfulFetch) {
    HarnessOptions o;
    o.register_types = register_game_without_remote_config;
    Harness h(o);
    h.run_until_room("rm_menu");
    EXPECT_FALSE(g().remote_init);
    for (const Message& m :
         {Message{{"id", "remote_config"}, {"fetch", 0}}, Message{{"id", "remote_config"}},
          Message{{"id", "other"}, {"fetch", 1}}}) {
        h.post(m);
        h.run_frames(1);
        EXPECT_FALSE(g().remote_init) << m.dump();
    }
    h.post({{"id", "remote_config"}, {"fetch", 1}});
    h.run_frames(1);
    EXPECT_TRUE(g().remote_init);
}

}  // namespace
}  // namespace lt::test
