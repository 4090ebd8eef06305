// skeleton-shot as an artist runs it on an export: several skeleton files beside one atlas.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/program_run.h"
#include "tests/harness/harness.h"

namespace {

namespace fs = std::filesystem;

TEST(SkeletonShot, FindsTheSharedAtlasAsTheGameDoesOrTakesTheOneNamed) {
    const fs::path fixtures = fs::path(LT_SOURCE_DIR) / "tests" / "platform" / "skeleton";
    struct Case {
        const char* what;
        std::vector<std::string> atlases;  // copies of the fixture's atlas in the folder
        std::string given;                 // --atlas, if any
        int exit_code;
        std::string message;  // in standard output when it draws, else in standard error
    };
    const std::vector<Case> cases = {
        {"named without the last dash-part", {"hero.atlas"}, "", 0, "\"wave\" frame"},
        {"two in the folder, none named after the file",
         {"one.atlas", "two.atlas"},
         "",
         1,
         "tried hero-pro.atlas, hero-pro.atlas.txt, hero.atlas, hero.atlas.txt and the only "
         ".atlas file of"},
        {"the same two, one given", {"one.atlas", "two.atlas"}, "two.atlas", 0, "\"wave\" frame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = lt::test::make_temp_dir("lt-shot");
        fs::copy_file(fixtures / "hero.json", dir / "hero-pro.json");
        fs::copy_file(fixtures / "hero.png", dir / "hero.png");
        for (const std::string& a : c.atlases) fs::copy_file(fixtures / "hero.atlas", dir / a);
        std::vector<std::string> args = {(dir / "hero-pro.json").string(), "wave", "0.5",
                                         (dir / "shot.png").string()};
        if (!c.given.empty()) args.insert(args.end(), {"--atlas", (dir / c.given).string()});
        const lt::test::ProgramRun r =
            lt::test::run_program(lt::test::sibling_program("skeleton-shot"), args, dir);
        EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
        EXPECT_EQ(fs::exists(dir / "shot.png"), c.exit_code == 0);
        if (c.exit_code == 0) {
            ASSERT_EQ(r.out.size(), 1u) << r.err;
            EXPECT_NE(r.out[0].find(c.message), std::string::npos) << r.out[0];
        } else {
            EXPECT_TRUE(r.out.empty());
            EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        }
        fs::remove_all(dir);
    }
}

}  // namespace
