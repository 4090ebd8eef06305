// The save folder: atomic, integrity-checked maps, INI files and the folder's boundary.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/log.h"
#include "platform/files/files.h"
#include "tests/harness/harness.h"

namespace {

namespace fs = std::filesystem;

struct FilesTest : ::testing::Test {
    lt::Log log;
    fs::path dir = lt::test::make_temp_dir("lt-files");
    lt::Files files{dir, log};
    FilesTest() { log.set_echo(false); }
    ~FilesTest() override { fs::remove_all(dir); }

    std::string raw(const std::string& name) { return *files.read_text(name); }
    void put(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
};

TEST_F(FilesTest, AMapRoundTripsWithItsValues) {
    nlohmann::json m = {{"music", 1}, {"lang", "ru"}, {"run", 3}};
    ASSERT_TRUE(files.save_map("setting.map", m));
    const lt::MapLoad back = files.load_map("setting.map");
    EXPECT_EQ(back.status, lt::LoadStatus::Ok);
    EXPECT_EQ(back.map, m);
    EXPECT_EQ(files.load_map("nothing.map").status, lt::LoadStatus::Missing);
}

TEST_F(FilesTest, DamagedMapsAreReportedAsDamagedNeverHalfRead) {
    ASSERT_TRUE(files.save_map("p.map", {{"a", 1}, {"last_letter", "s"}}));
    const std::string good = raw("p.map");
    std::string flipped = good;
    flipped[flipped.size() - 3] ^= 0x01;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"truncated", good.substr(0, good.size() - 4)},
        {"flipped byte in the body", flipped},
        {"empty", ""},
        {"garbage", std::string("garbage\0\xff", 9)},
        {"header only", good.substr(0, good.find('\n') + 1)},
        {"not a map", "LTMAP 1 7d6e6f3a 2\n[]"},
    };
    for (const auto& [what, bytes] : cases) {
        put("p.map", bytes);
        EXPECT_EQ(files.load_map("p.map").status, lt::LoadStatus::Damaged) << what;
    }
    // A valid checksum over a body that is not an object is damaged too.
    put("p.map", lt::encode_map_file(nlohmann::json::object()).substr(0, 0) + "LTMAP 1 " +
                     [] {
                         char b[16];
                         std::snprintf(b, sizeof b, "%08x", lt::crc32("[1]"));
                         return std::string(b);
                     }() +
                     " 3\n[1]");
    EXPECT_EQ(files.load_map("p.map").status, lt::LoadStatus::Damaged);
}

TEST_F(FilesTest, ACrashBetweenWriteAndRenameLeavesTheOldMap) {
    ASSERT_TRUE(files.save_map("progress.map", {{"a", 0}}));
    const fs::path file = files.path_of("progress.map");
    std::string error;
    ASSERT_TRUE(lt::Files::write_temp(file, lt::encode_map_file({{"a", 1}}), &error)) << error;
    // The process dies here: no rename.
    EXPECT_EQ(files.load_map("progress.map").map, (nlohmann::json{{"a", 0}}));
    // A half-written temporary file from an earlier crash does not disturb the next save.
    std::ofstream(file.string() + ".tmp", std::ios::binary) << "LTMAP 1 0000";
    ASSERT_TRUE(files.save_map("progress.map", {{"a", 2}}));
    EXPECT_EQ(files.load_map("progress.map").map, (nlohmann::json{{"a", 2}}));
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST_F(FilesTest, AFailedSaveKeepsTheLastGoodFile) {
    ASSERT_TRUE(files.save_map("s.map", {{"run", 1}}));
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    const bool saved = files.save_map("s.map", {{"run", 2}});
    fs::permissions(dir, fs::perms::owner_all);
    if (geteuid() != 0) {
        EXPECT_FALSE(saved);  // root writes anywhere
    }
    if (!saved) {
        EXPECT_EQ(files.load_map("s.map").map, (nlohmann::json{{"run", 1}}));
    }
}

TEST_F(FilesTest, NamesCannotLeaveTheSaveFolder) {
    for (const char* bad : {"../x.txt", "/etc/passwd", "saves/../../x", ""})
        EXPECT_TRUE(files.path_of(bad).empty()) << bad;
    EXPECT_FALSE(files.write_text("../escape.txt", "x"));
    EXPECT_TRUE(files.write_text("saves/pic.txt", "x"));
    EXPECT_TRUE(files.exists("saves/pic.txt"));
    EXPECT_TRUE(files.remove("saves/pic.txt"));
    EXPECT_FALSE(files.exists("saves/pic.txt"));
}

TEST_F(FilesTest, IniFilesReadWhatTheyWrite) {
    lt::IniFile ini;
    ini.set("consent", "init", "1");
    ASSERT_TRUE(files.save_ini("consent_info", ini));
    const auto back = files.load_ini("consent_info");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->get("consent", "init"), "1");
    EXPECT_EQ(back->get("consent", "other"), std::nullopt);
    const lt::IniFile messy = lt::IniFile::parse("; note\n[consent]\n init = \"0\" \nbroken line\n[");
    EXPECT_EQ(messy.get("consent", "init"), "0");
}

}  // namespace
