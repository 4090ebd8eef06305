// The command line: every flag, and clear errors with exit code 2.

#include <gtest/gtest.h>

#include "platform/runtime/options.h"

namespace {

lt::ParseResult parse(std::vector<std::string> args) { return lt::parse_options(args); }

TEST(Options, ReadsEveryFlag) {
    const auto r = parse({"--video=offscreen", "--size", "1024x768", "--frames", "120", "--goto",
                          "rm_menu", "--screenshot", "a.png", "--seed", "7", "--os", "android",
                          "--save-dir", "/tmp/s", "--assets", "/tmp/a", "--lang", "de", "--realtime",
                          "--frame-stats", "--trace", "--input", "s.txt",
                          "--remote-config", "rc.json", "--list-rooms", "--dump-entities",
                          "30,5,30"});
    ASSERT_TRUE(r.options) << r.message;
    const lt::EngineOptions& o = *r.options;
    EXPECT_EQ(o.video, lt::VideoMode::Offscreen);
    EXPECT_EQ(o.width, 1024);
    EXPECT_EQ(o.height, 768);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.goto_room, "rm_menu");
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.os, lt::Os::Android);
    EXPECT_EQ(o.save_dir, "/tmp/s");
    EXPECT_EQ(o.assets_dir, "/tmp/a");
    EXPECT_EQ(o.device_language, "de");
    EXPECT_TRUE(o.realtime && o.frame_stats && o.trace);
    EXPECT_EQ(o.input_script, "s.txt");
    EXPECT_EQ(o.remote_config, "rc.json");
    EXPECT_TRUE(o.list_rooms);
    EXPECT_EQ(o.dump_entities, (std::vector<long>{5, 30})) << "in order, once each";
}

TEST(Options, BadInputIsAnErrorWithExitCode2) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus-flag"},      {"--video=3d"},        {"--size", "12"},  {"--size", "0x5"},
        {"--frames", "-1"},    {"--frames", "ten"},   {"--os", "beos"},  {"--lang", "deu"},
        {"--seed"},            {"--video=none", "--screenshot", "x.png"}, {"stray"},
        {"--input"},           {"--remote-config"},   {"--dump-entities"},
        {"--dump-entities", "5,"}, {"--dump-entities", "-1"}, {"--dump-entities", "2;3"},
    };
    for (const auto& args : bad) {
        const auto r = parse(args);
        EXPECT_FALSE(r.options) << args.front();
        EXPECT_EQ(r.exit_code, 2) << args.front();
        EXPECT_NE(r.message.find("letter-trail:"), std::string::npos);
    }
    const auto help = parse({"--help"});
    EXPECT_FALSE(help.options);
    EXPECT_EQ(help.exit_code, 0);
}

}  // namespace
