// The colouring game's files, headless: "coloring_progress.map" at start-up, a damaged or odd
// colour map of one picture (that picture starts fresh, the others keep theirs), and the debug
// files that only desktop builds write.

#include <gtest/gtest.h>

#include <fstream>

#include "infinite_games/coloring/coloring_progress.h"
#include "tests/infinite_games/coloring_fixtures.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

// Runs the game headless over save files planted on disk and compares its state with the files it
// leaves behind. The progress map is planted before the Harness exists, because start-up reads it;
// colour maps are planted from the menu, because a picture's map is read when that picture is
// entered. Raw bytes are read both to damage a file and to show that a neighbour's file stayed as
// it was.
std::string bytes_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ColoringSaves, StartUpMakesTheProgressMapOnceAndKeepsIt) {
    const fs::path dir = make_temp_dir("lt-coloring");
    struct Case {
        const char* name;
        std::function<void()> before;
        int balloon, started;
        bool error;
    };
    // The cases share one directory and run in this order, each putting its own state over what
    // the case before it saved.
    const std::vector<Case> cases{
        {"missing", [] {}, 0, 0, false},
        {"kept",
         [&] {
             write_map(dir, "coloring_progress.map", {{"balloon", 2}, {"started_colorings", 1}});
         },
         2, 1, false},
        {"damaged",
         [&] { std::ofstream(dir / "coloring_progress.map") << "LTMAP 1 00000000 2\n{}"; }, 0, 0,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before the Harness is built, or start-up would read the file of the previous
        // case.
        c.before();
        HarnessOptions o = coloring_options();
        o.save_dir = dir;
        Harness h(o);
        h.run_frames(2);
        EXPECT_EQ(picture_progress("balloon"), c.balloon);
        // The -1 matches no expected count, so a missing key fails here instead of passing as 0.
        EXPECT_EQ(coloring_progress().number("started_colorings", -1), c.started);
        EXPECT_EQ(read_map(dir, "coloring_progress.map"), coloring_progress().data()) << "saved";
        // The std::string makes this a comparison of text; two const char* would compare
        // addresses. The kept map holds balloon 2, so it cannot equal the defaults.
        if (std::string(c.name) != "kept") {
            EXPECT_EQ(coloring_progress().data(), coloring_progress_defaults(g().coloring_lst));
        }
        // A missing map is normal on a first start and logs nothing; only the damaged one reports
        // an error.
        EXPECT_EQ(!h.error_lines().empty(), c.error);
    }
    fs::remove_all(dir);
}

TEST(ColoringSaves, ADamagedColourMapStartsThatPictureFreshAndLeavesTheOthers) {
    Harness h(coloring_options());
    ASSERT_TRUE(run_until_settled(h, "rm_menu", 900));
    const fs::path dir = h.save_dir();
    write_colour_map(dir, "balloon", {{1, 255}, {2, 65280}});
    write_colour_map(dir, "ox", {{4, 255}, {5, 16711680}});
    for (const char* p : {"balloon", "ox"}) std::ofstream(dir / preview_file(p)) << p;
    std::string damaged = bytes_of(dir / colour_map_file("balloon"));
    // XOR with a value other than zero is sure to change the byte, and the file keeps its length,
    // so this is altered content and not a cut file.
    damaged[damaged.size() - 4] ^= 0x11;
    std::ofstream(dir / colour_map_file("balloon"), std::ios::binary) << damaged;
    // Taken before any picture is entered, so the later comparison shows whether opening the
    // balloon rewrote the map of the ox.
    const std::string ox_map = bytes_of(dir / colour_map_file("ox"));

    g15_coloring* p = enter_picture(h, "balloon");
    EXPECT_EQ(p->slots_tap_cnt, 0);
    EXPECT_EQ(p->colors[1], c_white);
    EXPECT_FALSE(preview_exists("balloon")) << "its stale preview goes with it";
    EXPECT_TRUE(h.logged("colour map saves/balloon.map is damaged"));
    EXPECT_EQ(bytes_of(dir / colour_map_file("ox")), ox_map);
    EXPECT_TRUE(preview_exists("ox"));
    p = enter_picture(h, "ox");
    EXPECT_EQ(p->slots_tap_cnt, 2);
    EXPECT_EQ(p->colors[5], 16711680);
    // Still one error after both pictures: the balloon's damage was reported once and the ox added
    // none.
    EXPECT_EQ(h.error_lines().size(), 1u);
}

TEST(ColoringSaves, ColoursThatAreNoEngineColourStayWhite) {
    Harness h(coloring_options());
    ASSERT_TRUE(run_until_settled(h, "rm_menu", 900));
    // Only region 3 is valid. 16777216 is 2^24, one more than the largest 24-bit colour; 200 lies
    // above the last region, 127; "x" is no number.
    write_map(h.save_dir(), colour_map_file("lamb"),
              {{"0", "red"},
               {"1", -5},
               {"2", 16777216},
               {"3", 255},
               {"4", 1.5},
               {"5", nullptr},
               {"200", 255},
               {"x", 255},
               {"6", {1, 2}}});
    g15_coloring* p = enter_picture(h, "lamb");
    // Rejected entries must not count as coloured. This also covers "200" and "x", which the loop
    // below leaves out.
    EXPECT_EQ(p->slots_tap_cnt, 1);
    EXPECT_EQ(p->colors[3], 255);
    for (int r : {0, 1, 2, 4, 5, 6})
        EXPECT_EQ(p->colors[static_cast<std::size_t>(r)], c_white) << r;
    EXPECT_TRUE(h.logged("colour map saves/lamb.map holds colours that are none"));
}

TEST(ColoringSaves, OnlyDesktopBuildsWriteTheDebugFiles) {
    for (const Os os : {Os::Desktop, Os::Android, Os::Ios}) {
        SCOPED_TRACE(os_name(os));
        HarnessOptions o = coloring_options();
        o.os = os;
        o.goto_room = "rm_game_coloring";
        Harness h(o);
        ASSERT_TRUE(run_until_settled(h, "rm_game_coloring", 900));
        // The picture takes no touches until its introduction ends, so an earlier tap would test
        // nothing.
        ASSERT_TRUE(h.run_until([&] { return picture_of(h)->mt_enable; }, seconds(10),
                                "the end of the introduction"));
        h.tap(300, 300);
        h.run_frames(2);
        const bool desktop = os == Os::Desktop;
        // The flag is the expected value, so the mobile runs check that the files are absent.
        EXPECT_EQ(fs::exists(h.save_dir() / "saves/progress.data"), desktop);
        EXPECT_EQ(fs::exists(h.save_dir() / "debug_near.png"), desktop);
        if (desktop) {
            EXPECT_EQ(read_map(h.save_dir(), "saves/progress.data"),
                      (nlohmann::json{{"balloon", 0}}));
        }
    }
}

}  // namespace
}  // namespace lt::test
