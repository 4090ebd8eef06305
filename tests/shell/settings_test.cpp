// The saved maps at start-up: what a first and a later launch write, maps that lack keys, damaged
// maps, saves that fail, and set_setting.

#include <gtest/gtest.h>

#include <fstream>

#include "shell/settings/settings.h"
#include "tests/shell/shell_fixtures.h"

namespace lt::test {
namespace {

const std::vector<std::string> letters{"a", "s", "t", "i", "p", "n", "c", "k", "e",
                                       "h", "r", "m", "d", "g", "o", "l", "f", "w",
                                       "q", "u", "b", "j", "z", "v", "y", "x"};

TEST(Settings, AFirstLaunchWritesEveryMapWithItsDefaults) {
    Harness h;
    h.run_until_room("rm_menu");
    nlohmann::json setting = read_map(h.save_dir(), "setting.map");
    EXPECT_EQ(setting.size(), 15u);
    for (const char* flag :
         {"tutor_tracing", "tutor_woods", "tutor_bridge", "tutor_platformer", "race_tutor_help",
          "race_horn_help", "tutor_assemble", "tutor_bath", "tutor_popit"})
        EXPECT_EQ(setting[flag], 1) << flag;
    EXPECT_EQ(setting["run"], 1);
    EXPECT_EQ(setting["music"], 1);
    EXPECT_EQ(setting["sound"], 1);
    EXPECT_EQ(setting["rate"], 0);
    EXPECT_EQ(setting["remote_group"], 0);
    EXPECT_EQ(setting["lang"], "en") << "the device language, adopted by the first screen";

    nlohmann::json progress = read_map(h.save_dir(), "progress.map");
    EXPECT_EQ(progress.size(), 27u);
    for (const auto& l : letters) EXPECT_EQ(progress[l], 0) << l;
    EXPECT_EQ(progress["last_letter"], "a");
    EXPECT_EQ(read_map(h.save_dir(), "upd.map"), upd_defaults());
    EXPECT_EQ(upd_defaults()["last_showFlex"], datetime_value({2001, 6, 12, 10, 49, 15}));
    EXPECT_TRUE(h.error_lines().empty());
}

TEST(Settings, AMapThatLacksKeysReadsThemAsDefaultsAndIsNotCompleted) {
    HarnessOptions o;
    o.device_language = "de";  // the language room comes first: nothing writes the language
    o.start = false;
    Harness h(o);
    write_map(h.save_dir(), "setting.map", {{"rate", 1}, {"tutor_tracing", 0}});
    h.engine().start(first_room);
    h.run_until_room("rm_langSel");
    EXPECT_EQ(g().music, 1);
    EXPECT_EQ(g().sound, 1);
    EXPECT_EQ(g().current_mod, "XX");
    EXPECT_EQ(g().run_count, 1);
    EXPECT_EQ(read_map(h.save_dir(), "setting.map"),
              (nlohmann::json{{"rate", 1}, {"tutor_tracing", 0}, {"run", 1}}))
        << "only the launch count is added";
}

TEST(Settings, TheSavedSwitchesAndLanguageComeBack) {
    HarnessOptions o;
    o.start = false;
    Harness h(o);
    auto m = setting_defaults();
    m["music"] = 0;
    m["sound"] = 0;
    m["lang"] = "ru";
    m["run"] = 41;
    write_map(h.save_dir(), "setting.map", m);
    h.engine().start(first_room);
    h.run_until_room("rm_menu");
    EXPECT_EQ(g().music, 0);
    EXPECT_EQ(g().sound, 0);
    EXPECT_EQ(g().current_mod, "ru");
    EXPECT_EQ(g().run_count, 42);

    g().current_mod = "fr";
    g().music = 1;
    set_setting();
    auto saved = read_map(h.save_dir(), "setting.map");
    EXPECT_EQ(saved["lang"], "fr") << "set_setting saves the language with the switches";
    EXPECT_EQ(saved["music"], 1);
    EXPECT_EQ(saved["sound"], 0);
}

TEST(Settings, DamagedMapsAreLoggedAndReplacedWithDefaultsWithoutTouchingTheOthers) {
    const std::string good_setting = [] {
        auto m = setting_defaults();
        m["run"] = 5;
        m["lang"] = "en";
        return encode_map_file(m);
    }();
    struct Case {
        const char* file;
        std::string bytes;
    };
    for (const Case& c : {Case{"progress.map", "garbage\x01\xff"},
                          Case{"progress.map", good_setting.substr(0, good_setting.size() / 2)},
                          Case{"progress.map", ""}, Case{"upd.map", "LTMAP 1 00000000 2\n{}"},
                          Case{"setting.map", std::string("\0\0\0", 3)}}) {
        SCOPED_TRACE(std::string(c.file) + " holding " + std::to_string(c.bytes.size()) + " bytes");
        HarnessOptions o;
        o.start = false;
        Harness h(o);
        write_map(h.save_dir(), "setting.map",
                  nlohmann::json::parse(good_setting.substr(good_setting.find('\n') + 1)));
        write_map(h.save_dir(), "progress.map", {{"a", 1}, {"last_letter", "s"}});
        std::ofstream(h.save_dir() / c.file, std::ios::binary) << c.bytes;
        h.engine().start(first_room);
        ASSERT_TRUE(h.run_until_room("rm_menu"));
        EXPECT_EQ(h.error_lines().size(), 1u);
        EXPECT_TRUE(h.logged(std::string(c.file) + " is damaged"));
        const auto setting = read_map(h.save_dir(), "setting.map");
        const auto progress = read_map(h.save_dir(), "progress.map");
        if (std::string(c.file) == "setting.map") {
            EXPECT_EQ(setting["run"], 1) << "a fresh settings map";
            EXPECT_EQ(progress["a"], 1);
        } else if (std::string(c.file) == "progress.map") {
            EXPECT_EQ(setting["run"], 6) << "the settings survive";
            EXPECT_EQ(progress, progress_defaults(letters)) << "replaced at once";
        } else {
            EXPECT_EQ(setting["run"], 6);
            EXPECT_EQ(read_map(h.save_dir(), "upd.map"), upd_defaults());
        }
    }
}

TEST(Settings, ASaveThatFailsIsLoggedAndTheLastGoodFileStays) {
    HarnessOptions o;
    o.start = false;
    Harness h(o);
    auto m = setting_defaults();
    m["run"] = 7;
    m["lang"] = "en";
    write_map(h.save_dir(), "setting.map", m);
    // The temporary file of the next save cannot be made.
    std::filesystem::create_directory(h.save_dir() / "setting.map.tmp");
    h.engine().start(first_room);
    EXPECT_TRUE(h.run_until_room("rm_menu")) << "the game goes on";
    EXPECT_EQ(g().run_count, 8);
    EXPECT_TRUE(h.logged("cannot save setting.map; the last good file stays"));
    EXPECT_EQ(read_map(h.save_dir(), "setting.map")["run"], 7);
}

TEST(Settings, ALanguageThatIsNoLanguageCountsAsNoneChosen) {
    for (const nlohmann::json& lang : {nlohmann::json("../../x"), nlohmann::json(12),
                                       nlohmann::json("FR"), nlohmann::json::array()}) {
        HarnessOptions o;
        o.start = false;
        o.device_language = "de";
        Harness h(o);
        auto m = setting_defaults();
        m["lang"] = lang;
        write_map(h.save_dir(), "setting.map", m);
        h.engine().start(first_room);
        EXPECT_TRUE(h.run_until_room("rm_langSel")) << lang.dump();
        EXPECT_EQ(g().current_mod, "XX");
        EXPECT_TRUE(h.logged("not a language"));
    }
}

}  // namespace
}  // namespace lt::test
