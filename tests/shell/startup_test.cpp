// Start-up: the timing of the two waves and the first screen on every platform, the first-screen
// choice, the services each wave makes, the launch count and --goto.

#include <gtest/gtest.h>

#include "platform/device/asset_copy.h"
#include "platform/device/voice_packs.h"
#include "shell/hooks.h"
#include "shell/settings/settings.h"
#include "shell/startup/start_control.h"
#include "tests/shell/shell_fixtures.h"

namespace lt::test {
namespace {

// Starts the game under set conditions and checks the frame, room, services and saved settings
// that come out. Two parameterised tests cover the timing per platform and the choice of the first
// screen, and the single tests cover a missing asset copy, the services, the launch count and the
// goto option. Where files, delays or answers matter from the first frame, the harness is built
// with start off, prepared, and only then started in first_room.
constexpr int logo = start_control::logo_length;

// One start-up and the frames expected of it, counted from the start of the first room. The logo
// sound is -1 on the desktop, where the waves do not wait for a logo.
struct TimingCase {
    const char* name;
    Os os;
    bool first_install;   // no "first_start.txt" yet (Android)
    int copy_delay;       // frames until "assets_copy" (Android)
    bool remote_applies;  // remote configuration applies one frame after wave one
    int logo_sound, wave_one, wave_two, first_screen;  // frames; -1: never
};

class StartupTiming : public ::testing::TestWithParam<TimingCase> {};

TEST_P(StartupTiming, WavesAndFirstScreenComeOnTheirFrames) {
    const TimingCase& c = GetParam();
    HarnessOptions o;
    o.os = c.os;
    o.start = false;
    // Without the remote configuration registered it can never apply, so the first screen has to
    // come by its time limit.
    if (!c.remote_applies) o.register_types = register_game_without_remote_config;
    Harness h(o);
    // Marks an earlier launch. It must exist before the engine starts, because it decides between
    // the long and the short wait after wave one.
    if (!c.first_install) h.engine().files().write_text("first_start.txt", "kek");
    h.engine().service<AssetCopy>().set_delay(c.copy_delay);
    int logo_sound = -1;
    // Stands in for the sound player and notes the frame of the logo sound only if it comes
    // unlooped at priority 10. Any other call leaves -1 in place, which the desktop cases expect.
    hooks().sound.snd = [&](const std::string& name, bool loop, int priority) -> std::int64_t {
        if (name == "snd_start_logo" && !loop && priority == 10)
            logo_sound = static_cast<int>(h.frame());
        return 1;
    };
    // Attached before the start, so that entities created on frame 0 are recorded too; the desktop
    // cases have both waves there.
    Timeline t;
    t.attach(h.world());
    h.engine().start(first_room);
    h.run_until([&] { return h.room() == "rm_menu"; }, 1000, "the first screen");

    EXPECT_EQ(logo_sound, c.logo_sound);
    EXPECT_EQ(t.frame_of("create app_controller"), c.wave_one);
    EXPECT_EQ(t.frame_of("create age_input_controller"), c.wave_two);
    // The carrier is created when the room change begins, so its frame marks the decision and not
    // the arrival in rm_menu.
    EXPECT_EQ(t.frame_of("create free_res_carrier"), c.first_screen) << "the first-screen change";
    if (c.os == Os::Android) {
        EXPECT_TRUE(h.engine().files().exists("first_start.txt"));
    }
}

// On phones wave one comes at the end of the logo or of the asset copy, whichever is later. Wave
// two follows after 180 frames on a first Android install and after 10 otherwise. The first screen
// comes one frame later if the remote configuration has applied, else after the same wait again.
// With a copy of 200 frames on a first install that gives 200, 200 + 180 = 380 and 381; without
// the configuration and with a quick copy, logo + 180 + 180 = logo + 360.
INSTANTIATE_TEST_SUITE_P(
    EveryPlatform, StartupTiming,
    ::testing::Values(
        TimingCase{"desktop", Os::Desktop, false, 0, false, -1, 0, 0, 1},
        TimingCase{"desktop_applied", Os::Desktop, false, 0, true, -1, 0, 0, 1},
        TimingCase{"android_first_applied", Os::Android, true, 20, true, 0, logo, logo + 180,
                   logo + 181},
        TimingCase{"android_first_not_applied", Os::Android, true, 20, false, 0, logo, logo + 180,
                   logo + 360},
        TimingCase{"android_first_slow_copy", Os::Android, true, 200, true, 0, 200, 380, 381},
        TimingCase{"android_later_applied", Os::Android, false, 20, true, 0, logo, logo + 10,
                   logo + 11},
        TimingCase{"android_later_not_applied", Os::Android, false, 20, false, 0, logo, logo + 10,
                   logo + 20},
        TimingCase{"android_later_slow_copy", Os::Android, false, 150, true, 0, 150, 160, 161},
        TimingCase{"ios_applied", Os::Ios, false, 0, true, 0, logo, logo + 10, logo + 11},
        TimingCase{"ios_not_applied", Os::Ios, false, 0, false, 0, logo, logo + 10, logo + 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Startup, AndroidWithoutTheAssetCopyHoldsTheLogoForGood) {
    HarnessOptions o;
    o.os = Os::Android;
    o.start = false;
    Harness h(o);
    h.engine().service<AssetCopy>().set_delay(AssetCopy::never);
    h.engine().start(first_room);
    // Longer than the slowest start in the timing table, so a time limit that let the game go on
    // without the copy would show.
    h.run_frames(1200);
    EXPECT_EQ(h.room(), "rm_start");
    EXPECT_EQ(h.count("app_controller"), 0);
    auto* s = h.find<start_control>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->logo_ended());
    // Frames count from 0, so the last one is logo - 1.
    EXPECT_EQ(s->image_index, logo - 1) << "the logo stands on its last frame";
}

// A case with a pack_answer or with checked set must also have a saved_lang, because the pack's
// path is built from it.
struct FirstScreenCase {
    const char* name;
    const char* saved_lang;  // nullptr: first launch, nothing saved
    const char* device;
    const char* pack_answer;  // the voice-pack check's answer; nullptr: the stand-in's own
    const char* room;
    const char* lang_after;  // "lang" in setting.map after start-up
    bool update_lang;
    bool checked;  // the voice pack was checked
};

class FirstScreen : public ::testing::TestWithParam<FirstScreenCase> {};

TEST_P(FirstScreen, FollowsTheLanguageAndItsVoicePack) {
    const FirstScreenCase& c = GetParam();
    HarnessOptions o;
    o.device_language = c.device;
    o.start = false;
    Harness h(o);
    // With no saved language the file is not written at all, which makes this a first launch.
    // Otherwise the defaults are saved with only the language changed.
    if (c.saved_lang) {
        auto m = setting_defaults();
        m["lang"] = c.saved_lang;
        write_map(h.save_dir(), "setting.map", m);
    }
    auto& packs = h.engine().service<VoicePacks>();
    // Set before the start, since the check is made during start-up.
    if (c.pack_answer) packs.set_answer(std::string("voice/") + c.saved_lang, c.pack_answer);
    h.engine().start(first_room);
    // Passes over the start room and the pass-through room, so the room it stops in is the first
    // real screen.
    h.run_until([&] { return h.room() != "rm_start" && h.room() != "rm_free_res"; }, 60,
                "the first screen");
    EXPECT_EQ(h.room(), c.room);
    EXPECT_EQ(read_map(h.save_dir(), "setting.map")["lang"], c.lang_after);
    EXPECT_EQ(g().update_lang, c.update_lang);
    // Start-up's own check logs its answer; the language room checks the packs it offers too.
    EXPECT_EQ(h.logged("use_rasc rs = "), c.checked);
    if (c.checked) {
        // Start-up's check comes before those of the language room, so it is the first entry even
        // when more follow.
        EXPECT_EQ(packs.checked().front(), std::string("voice/") + c.saved_lang);
    }
}

// Only a readable answer of not_ready sends a saved fr to rm_langSel. The text "busy" and the
// state "start" both lead to the menu, so a broken check does not hold the player up. For ru and
// en a not_ready answer is prepared but must never be asked for. A saved "XX" counts as no choice:
// with device language en it is replaced by en, while device language de leaves "XX" and opens the
// language room.
INSTANTIATE_TEST_SUITE_P(
    Table, FirstScreen,
    ::testing::Values(FirstScreenCase{"none_chosen_device_de", nullptr, "de", nullptr, "rm_langSel",
                                      "XX", false, false},
                      FirstScreenCase{"none_chosen_device_ru", nullptr, "ru", nullptr, "rm_menu",
                                      "ru", false, false},
                      FirstScreenCase{"none_chosen_device_en", "XX", "en", nullptr, "rm_menu", "en",
                                      false, false},
                      FirstScreenCase{"fr_pack_not_ready", "fr", "en", R"({"r":"not_ready"})",
                                      "rm_langSel", "fr", true, true},
                      FirstScreenCase{"fr_pack_ready", "fr", "en", R"({"r":"ready"})", "rm_menu",
                                      "fr", false, true},
                      FirstScreenCase{"fr_answer_not_json_counts_as_ready", "fr", "en", "busy",
                                      "rm_menu", "fr", false, true},
                      FirstScreenCase{"fr_answer_other_state_counts_as_ready", "fr", "en",
                                      R"({"r":"start"})", "rm_menu", "fr", false, true},
                      FirstScreenCase{"ru_is_never_checked", "ru", "de", R"({"r":"not_ready"})",
                                      "rm_menu", "ru", false, false},
                      FirstScreenCase{"en_is_never_checked", "en", "de", R"({"r":"not_ready"})",
                                      "rm_menu", "en", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Startup, EachWaveMakesThePlatformsServicesOnceAndTheyLiveOn) {
    // The present and absent lists together name the same three types on each platform, so a type
    // that moves between platforms must change lists here.
    struct Case {
        Os os;
        std::vector<std::string> present, absent;
    };
    const std::vector<std::string> everywhere{"app_controller",
                                              "mtPool",
                                              "bg",
                                              "analytics",
                                              "remote_config",
                                              "SPromo",
                                              "age_input_controller",
                                              "mediation",
                                              "InterPromo_control"};
    for (const Case& c : {Case{Os::Desktop, {"ipromo_control", "test_banner", "master"}, {}},
                          Case{Os::Android, {"ipromo_control"}, {"test_banner", "master"}},
                          Case{Os::Ios, {}, {"ipromo_control", "test_banner", "master"}}}) {
        SCOPED_TRACE(os_name(c.os));
        HarnessOptions o;
        o.os = c.os;
        Harness h(o);
        h.run_until_room("rm_menu");
        // A few frames more in the menu, so that a service that ends with the start-up rooms or is
        // made a second time there shows in the counts.
        h.run_frames(5);
        for (const auto& type : everywhere) EXPECT_EQ(h.count(type), 1) << type;
        for (const auto& type : c.present) EXPECT_EQ(h.count(type), 1) << type;
        for (const auto& type : c.absent) EXPECT_EQ(h.count(type), 0) << type;
        EXPECT_EQ(h.count("mediation_iron"), 1) << "the ad adapter is the ironSource one";
        EXPECT_EQ(h.count("start_control"), 0) << "start_control ends with rm_start";
    }
}

TEST(Startup, TheGameCountsItsLaunchesInTheSettings) {
    Harness h;
    h.run_frames(300);
    EXPECT_EQ(h.room(), "rm_menu");
    EXPECT_EQ(read_map(h.save_dir(), "setting.map")["run"], 1);
    EXPECT_EQ(g().run_count, 1);
    // The second start reads the settings saved by the first, so the count goes from 1 to 2 and
    // does not begin again at 1.
    h.restart();
    h.run_frames(300);
    EXPECT_EQ(read_map(h.save_dir(), "setting.map")["run"], 2);
    EXPECT_EQ(g().run_count, 2);
}

TEST(Startup, GotoReplacesTheFirstScreenAfterAWholeStartUp) {
    HarnessOptions o;
    o.goto_room = "rm_game_bath";
    {
        // The block ends this game before the second harness is built from the same options.
        Harness h(o);
        EXPECT_TRUE(h.run_until_room("rm_game_bath", 30));
        // Shows that the waves ran before the jump, and that the requested room did not simply
        // replace the start room.
        EXPECT_EQ(h.count("app_controller"), 1);
        EXPECT_EQ(g().current_mod, "en") << "the device language is adopted as on a normal start";
    }
    // An unknown room must not stop the start: the usual first screen comes up and the log names
    // the room.
    o.goto_room = "rm_nowhere";
    Harness unknown(o);
    EXPECT_TRUE(unknown.run_until_room("rm_menu", 30));
    EXPECT_TRUE(unknown.logged("--goto: there is no room rm_nowhere"));
}

}  // namespace
}  // namespace lt::test
