// The pop-it layout file: the shipped table as the game reads it, the reader's checks on damaged
// files, the writer the layout editor calls, and the game's fallback to its built-in copy.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "infinite_games/popit/popit_bubbles_info.h"
#include "infinite_games/popit/popit_layout_reader.h"
#include "infinite_games/popit/popit_layout_writer.h"
#include "shell/touch/btn_home.h"
#include "tests/infinite_games/popit_fixtures.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

// Opens in binary mode so that line endings come through untouched, which the byte comparisons
// below rely on. A file that cannot be opened gives an empty string, not an error.
std::string read_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

const fs::path source_file = fs::path(LT_SOURCE_DIR) / "infinite_games/popit/popit_layouts.json";

// A function that returns a value cannot use ASSERT, so a failed read is recorded with the
// reader's reason and an empty table goes back. Callers that then look up a letter with at() would
// throw.
PopitLayouts shipped() {
    PopitLayoutRead r = read_popit_layouts(read_file(source_file));
    EXPECT_TRUE(r.layouts) << r.error;
    return r.layouts.value_or(PopitLayouts{});
}

TEST(PopitLayouts, TheShippedTableHoldsEveryLetterOnTheStage) {
    const PopitLayouts table = shipped();
    ASSERT_EQ(table.size(), 26u);
    // Each bound starts at the far end of its range, so the first dome replaces it.
    int domes = 0, min_x = 1024, max_x = 0, min_y = 575, max_y = 0;
    for (const auto& [letter, parts] : table) {
        // Must be an ASSERT, since parts[0] is read next and an empty list would be out of bounds.
        ASSERT_EQ(parts.size(), 1u) << letter;
        const PopitPart& part = parts[0];
        domes += static_cast<int>(part.size());
        for (std::size_t i = 0; i < part.size(); ++i) {
            const PopitDome& d = part[i];
            min_x = std::min(min_x, d.x), max_x = std::max(max_x, d.x);
            min_y = std::min(min_y, d.y), max_y = std::max(max_y, d.y);
            // Nodes are indices into the same part, and links must run both ways. In letter a,
            // dome 2 lists 3, 1 and 4, so each of those must list 2. The reader accepts only
            // indices of other domes, so the lookup stays in range.
            for (int n : d.nodes) {
                const auto& back = part[static_cast<std::size_t>(n)].nodes;
                EXPECT_NE(std::find(back.begin(), back.end(), static_cast<int>(i)), back.end())
                    << letter << ": " << i << " lists " << n << " but not the other way";
            }
        }
    }
    EXPECT_EQ(domes, 258);
    // The box around all domes, much tighter than the stage limits the reader enforces. A dome
    // moved beyond it still loads but fails here.
    EXPECT_EQ(std::tie(min_x, max_x, min_y, max_y), std::make_tuple(320, 706, 114, 437));
    const PopitPart& a = table.at("a")[0];
    EXPECT_EQ(a.size(), 10u);
    EXPECT_EQ(std::count_if(a.begin(), a.end(), [](const auto& d) { return d.nodes.empty(); }), 2);
    EXPECT_EQ(a[2], (PopitDome{441, 283, {3, 1, 4}}));
    EXPECT_EQ(table.at("m")[0].size(), 15u);
    EXPECT_EQ(table.at("w")[0].size(), 15u);
    EXPECT_EQ(table.at("i")[0].size(), 5u);
}

// One source: the built-in copy and the asset folder's file are the repository's file, and the
// writer gives back exactly its bytes, so an edit of one letter changes only its lines.
TEST(PopitLayouts, TheBuiltInCopyTheShippedFileAndTheWriterAgree) {
    const std::string text = read_file(source_file);
    EXPECT_EQ(popit_layouts_builtin_text(), text);
    EXPECT_EQ(read_file(assets_dir() / popit_layouts_asset), text);
    // The table goes through the reader and back out through the writer, so the repository's file
    // has to keep the writer's own spacing and order. A hand edit that is valid JSON but laid out
    // differently fails here.
    EXPECT_EQ(popit_layouts_json(shipped()), text);
}

TEST(PopitLayouts, ADamagedFileIsRefusedWithItsReason) {
    const std::string dome = R"({"x": 500, "y": 300, "nodes": []})";
    // Wraps the letters in a valid format 1 envelope, so a case reaches the letter checks and
    // fails only for the flaw it carries.
    auto file = [](const std::string& letters) {
        return R"({"format": 1, "letters": {)" + letters + "}}";
    };
    // Each reason is a fragment of the expected message. The text cut at 40 characters ends inside
    // the first dome, just after its x begins: the envelope takes 26 characters and the opening of
    // letter a takes 7. In the nodes cases a part of two domes has indices 0 and 1, so 2 is out of
    // range, and a lone dome that lists 0 names itself.
    const struct {
        std::string text, reason;
    } cases[] = {
        {"", "not JSON"},
        {file(R"("a": [[)" + dome + "]]").substr(0, 40), "not JSON"},
        {"[1, 2]", "not a JSON object"},
        {R"({"letters": {}})", "no \"format\""},
        {R"({"format": 2, "letters": {}})", "format is not 1"},
        {R"({"format": "1", "letters": {}})", "format is not 1"},
        {R"({"format": 1})", "no \"letters\""},
        {R"({"format": 1, "letters": []})", "\"letters\" is not an object"},
        {file(R"("A": [])"), "\"A\" is not a lower-case letter"},
        {file(R"("ab": [])"), "\"ab\" is not a lower-case letter"},
        {file(R"("a": {})"), "letter a is not a list of parts"},
        {file(R"("a": [{}])"), "letter a part 0 is not a list of domes"},
        {file(R"("a": [[7]])"), "letter a part 0 dome 0 is not an object"},
        {file(R"("a": [[{"y": 1, "nodes": []}]])"), "dome 0 has no \"x\""},
        {file(R"("a": [[{"x": 1, "y": 1}]])"), "dome 0 has no \"nodes\""},
        {file(R"("a": [[{"x": "1", "y": 1, "nodes": []}]])"), "dome 0 x is not a number"},
        {file(R"("a": [[{"x": 1025, "y": 1, "nodes": []}]])"), "x lies off the stage"},
        {file(R"("a": [[{"x": 1, "y": -2, "nodes": []}]])"), "y lies off the stage"},
        {file(R"("b": [[)" + dome + R"(, {"x": 1, "y": 1, "nodes": [2]}]])"),
         "letter b part 0 dome 1 nodes holds 2, not another dome"},
        {file(R"("b": [[{"x": 1, "y": 1, "nodes": [0]}]])"), "holds 0, not another dome"},
        {file(R"("b": [[)" + dome + R"(, {"x": 1, "y": 1, "nodes": [0, 0]}]])"), "holds 0 twice"},
        {file(R"("b": [[{"x": 1, "y": 1, "nodes": [0.5]}]])"), "other than an index"},
        {file(R"("b": [[{"x": 1, "y": 1, "nodes": 1}]])"), "nodes is not a list"},
        {file(R"("c": [[],[],[],[],[],[],[],[],[]])"), "more than 8 parts"},
    };
    for (const auto& c : cases) {
        const PopitLayoutRead r = read_popit_layouts(c.text);
        EXPECT_FALSE(r.layouts) << c.text;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.text << ": " << r.error;
    }
    std::string many = "[[";
    // Counting up to and including the limit makes one dome too many, 101 for a limit of 100.
    for (int i = 0; i <= popit_max_domes; ++i) many += (i ? ", " : "") + dome;
    const PopitLayoutRead r = read_popit_layouts(file(R"("d": )" + many + "]]"));
    EXPECT_NE(r.error.find("more than 100 domes"), std::string::npos) << r.error;

    // Empty letters and parts, extra keys and positions between whole units are fine.
    const PopitLayoutRead ok = read_popit_layouts(
        R"({"format": 1, "note": "x", "letters": {"e": [], "f": [[]], "g": [[{"x": 10.6, "y": 0, "nodes": []}]]}})");
    ASSERT_TRUE(ok.layouts) << ok.error;
    // A position between units is rounded, not cut off: 10.6 becomes 11.
    EXPECT_EQ(ok.layouts->at("g")[0][0], (PopitDome{11, 0, {}}));
    EXPECT_EQ(popit_dome_count(ok.layouts->at("f")), 0);
}

// The editor's save: a whole new file that reads back as written, or nothing at all.
TEST(PopitLayouts, SavingWritesTheWholeFileOrLeavesTheOldOne) {
    const fs::path dir = make_temp_dir("lt-popit-save");
    const fs::path file = dir / "popit_layouts.json";
    PopitLayouts table = shipped();
    // Covers what the shipped table lacks: a letter with two parts and one with none. Indices
    // restart in each part, so the first two domes of q point at each other and the dome at 700,
    // 400 stands alone.
    table["q"] = {{{500, 300, {1}}, {560, 300, {0}}}, {{700, 400, {}}}};
    table["z"] = {};
    std::string error;
    ASSERT_TRUE(save_popit_layouts(file, table, &error)) << error;
    const PopitLayoutRead back = read_popit_layouts(read_file(file));
    ASSERT_TRUE(back.layouts) << back.error;
    EXPECT_EQ(*back.layouts, table);
    // A temporary file left behind would mean the save did not finish replacing the old one.
    EXPECT_FALSE(fs::exists(dir / "popit_layouts.json.tmp"));

    const std::string before = read_file(file);
    // One flaw per table: an upper-case letter, an x beyond the stage, and a node index of 3 in a
    // part with a single dome.
    for (const PopitLayouts& bad : {PopitLayouts{{"Q", {}}}, PopitLayouts{{"q", {{{2000, 1, {}}}}}},
                                    PopitLayouts{{"q", {{{1, 1, {3}}}}}}}) {
        EXPECT_FALSE(save_popit_layouts(file, bad, &error));
        EXPECT_NE(error.find("would not read back"), std::string::npos) << error;
        EXPECT_EQ(read_file(file), before) << "the old file stays";
    }
    // A regular file takes the name the save needs for a folder, so creating that folder has to
    // fail. The save must report this by returning false.
    std::ofstream(dir / "a_file") << "x";
    EXPECT_FALSE(save_popit_layouts(dir / "a_file" / "popit_layouts.json", table, &error))
        << "a folder that cannot be made";
    fs::remove_all(dir);
}

// A copy of the generated asset folder (links to its files) whose layout file holds `text`, or
// which has none when `text` is empty.
fs::path assets_with_layouts(const std::string& text) {
    const fs::path dir = make_temp_dir("lt-popit-assets");
    const fs::path layout = fs::path(popit_layouts_asset);
    // Along the layout file's path every other entry is a link; the folders on it are real.
    fs::path rel;
    // Goes down the path one component at a time. At each level it links the siblings first and
    // only then extends rel, because the links belong to the level above. The last component is
    // the layout file itself and must not become a folder.
    for (const fs::path& step : layout) {
        for (const auto& entry : fs::directory_iterator(assets_dir() / rel))
            if (entry.path().filename() != step)
                fs::create_symlink(entry.path(), dir / rel / entry.path().filename());
        rel /= step;
        if (rel != layout) fs::create_directory(dir / rel);
    }
    // The folders on the way are real, so this creates a new file here and does not write through
    // a link into the shared assets.
    if (!text.empty()) std::ofstream(dir / layout, std::ios::binary) << text;
    return dir;
}

TEST(PopitLayouts, AMissingOrDamagedFileGivesTheBuiltInLayoutsAndAnError) {
    // The empty text stands for a missing file, the other for one that breaks off in the middle.
    for (const std::string& text : {std::string(), std::string(R"({"format": 1, "letters": [)")}) {
        const fs::path assets = assets_with_layouts(text);
        HarnessOptions o;
        o.assets_dir = assets;
        Harness h(o);
        enter_popit(h, false);
        const auto errors = h.error_lines();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(text.empty() ? "cannot be read" : "is damaged (not JSON"),
                  std::string::npos)
            << errors[0];
        EXPECT_NE(errors[0].find("using the built-in layouts"), std::string::npos);
        EXPECT_EQ(h.engine().service<PopitLayoutTable>().layouts(), shipped());
        EXPECT_GT(h.count("popit_bubble"), 0);
        // Removes the links without following them, so the generated asset folder keeps its files.
        fs::remove_all(assets);
    }
}

// A letter the file lacks or leaves empty would give a board that never ends: the game logs it
// and takes the next letter of the bag; with no layout at all the board stays empty.
TEST(PopitLayouts, LettersWithoutDomesAreSkipped) {
    // Three ways to have no domes: c has one empty part, d has no parts, and a is absent like the
    // other letters. Only b can be played.
    PopitLayouts only = {{"b", shipped().at("b")}, {"c", {{}}}, {"d", {}}};
    fs::path assets = assets_with_layouts(popit_layouts_json(only));
    {
        HarnessOptions o;
        o.assets_dir = assets;
        Harness h(o);
        enter_popit(h, false);
        popit_control* c = popit(h);
        // User event 0 starts the next board. Each draw has to pass over the unplayable letters
        // and come back to b, even though b was just played. A count of exactly 13 also shows that
        // the previous board's domes are gone.
        for (int board = 0; board < 4; ++board) {
            EXPECT_EQ(c->current_letter, "b");
            EXPECT_EQ(h.count("popit_bubble"), 13);
            h.world().perform(c, Event::user(0));
        }
        EXPECT_TRUE(h.logged("popit_get_bubbles_info return default! ---a---"));
        EXPECT_TRUE(h.logged("popit_get_bubbles_info: the layout of c holds no dome"));
        EXPECT_TRUE(h.logged("popit_get_bubbles_info: the layout of d holds no dome"));
    }
    // The inner block has already destroyed the harness, so the game no longer uses the folder
    // when it goes.
    fs::remove_all(assets);

    assets = assets_with_layouts(R"({"format": 1, "letters": {}})");
    {
        HarnessOptions o;
        o.assets_dir = assets;
        Harness h(o);
        enter_popit(h, false);
        EXPECT_EQ(h.count("popit_bubble"), 0);
        EXPECT_TRUE(h.logged("popit: no letter of the bag has a layout"));
        h.world().perform(popit(h), Event::user(0));
        // Nine seconds outlast the eight-second idle hint, which here has no dome to point at.
        h.run_frames(seconds(9));
        EXPECT_EQ(h.room(), "rm_game_popit");
        const btnHome* home = h.find<btnHome>();
        h.tap(home->x, home->y);
        EXPECT_TRUE(run_until_settled(h, "rm_menu", 600)) << "the child can still leave";
    }
    fs::remove_all(assets);
}

}  // namespace
}  // namespace lt::test
