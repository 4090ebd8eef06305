// The colouring game's rules on their own: region numbers from slot names, hit colours, the pick
// of a tap between regions, the shown progress, and where the hint's hand goes in a mask.

#include <gtest/gtest.h>

#include "infinite_games/coloring/coloring_regions.h"
#include "infinite_games/coloring/coloring_scan.h"

namespace lt::test {
namespace {

TEST(ColoringRules, SlotNamesGiveRegionsFrom0To127Only) {
    const std::vector<std::pair<std::string, std::optional<int>>> cases{{"slot0", 0},
                                                                        {"slot12", 12},
                                                                        {"slot_7", 7},
                                                                        {"slot3_b", 3},
                                                                        {"slot_45_tail", 45},
                                                                        {"slot127", 127},
                                                                        {"slot128", std::nullopt},
                                                                        {"slot254", std::nullopt},
                                                                        {"slot1000", std::nullopt},
                                                                        {"slot", std::nullopt},
                                                                        {"slot_", std::nullopt},
                                                                        {"slot_eye", std::nullopt},
                                                                        {"slotx_3", std::nullopt},
                                                                        {"line3", std::nullopt},
                                                                        {"head", std::nullopt},
                                                                        {"Slot3", std::nullopt}};
    for (const auto& [name, region] : cases) EXPECT_EQ(region_of_slot(name), region) << name;
}

TEST(ColoringRules, OnlyExactOpaqueHitColoursBelowRed128AreRegions) {
    struct Case {
        std::array<std::uint8_t, 4> px;
        std::optional<int> region;
    };
    const std::vector<Case> cases{{{0, 255, 0, 255}, 0},
                                  {{127, 255, 0, 255}, 127},
                                  {{128, 255, 0, 255}, std::nullopt},
                                  {{254, 255, 0, 255}, std::nullopt},
                                  {{5, 254, 0, 255}, std::nullopt},
                                  {{5, 255, 1, 255}, std::nullopt},
                                  {{5, 255, 0, 200}, std::nullopt},
                                  {{0, 0, 0, 255}, std::nullopt},
                                  {{0, 0, 0, 0}, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(hit_region(c.px.data()), c.region) << int(c.px[0]) << "," << int(c.px[1]);
}

// A 50 x 50 patch: `fill` everywhere, and the inner square [a, b) of each further region.
std::vector<std::uint8_t> patch(int fill, const std::vector<std::array<int, 3>>& squares) {
    std::vector<std::uint8_t> px(50 * 50 * 4, 0);
    auto paint = [&](int x, int y, int r) {
        std::uint8_t* p = &px[(static_cast<std::size_t>(y) * 50 + x) * 4];
        p[0] = static_cast<std::uint8_t>(r), p[1] = 255, p[2] = 0, p[3] = 255;
    };
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            if (fill >= 0) paint(x, y, fill);
    for (const auto& [r, a, b] : squares)
        for (int y = a; y < b; ++y)
            for (int x = a; x < b; ++x) paint(x, y, r);
    return px;
}

std::optional<int> pick(const std::vector<std::uint8_t>& px,
                        std::array<bool, region_count> present = {}) {
    if (std::none_of(present.begin(), present.end(), [](bool b) { return b; })) present.fill(true);
    RegionCounts outer, inner;
    count_regions(px, 50, 0, 0, 50, 50, outer);
    count_regions(px, 50, 15, 15, 20, 20, inner);
    return pick_region(inner, outer, present);
}

TEST(ColoringRules, ATapTakesTheRegionFillingTheInnerPatchMostForItsSize) {
    // A small region in the middle of a big one wins: all its pixels are inside.
    EXPECT_EQ(pick(patch(4, {{9, 20, 30}})), 9);
    // Two regions sharing the inner patch half and half by the same share: the lower wins.
    std::vector<std::uint8_t> halves(50 * 50 * 4, 0);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            std::uint8_t* p = &halves[(static_cast<std::size_t>(y) * 50 + x) * 4];
            p[0] = x < 25 ? 11 : 6, p[1] = 255, p[2] = 0, p[3] = 255;
        }
    EXPECT_EQ(pick(halves), 6);
    // Nothing but outline, or a region only outside the inner patch: no region (no 0 / 0).
    EXPECT_EQ(pick(patch(-1, {})), std::nullopt);
    EXPECT_EQ(pick(patch(-1, {{3, 0, 12}})), std::nullopt);
    // A region the picture does not have is never taken.
    std::array<bool, region_count> present{};
    present[4] = true;
    EXPECT_EQ(pick(patch(4, {{9, 20, 30}}), present), 4);
}

TEST(ColoringRules, TheShownProgressReachesReadyAtNineTenths) {
    EXPECT_DOUBLE_EQ(shown_progress(0, 10), 0);
    EXPECT_DOUBLE_EQ(shown_progress(10, 10), 1);
    EXPECT_DOUBLE_EQ(shown_progress(5, 10), 0.49);
    EXPECT_TRUE(picture_ready(9, 10));
    EXPECT_FALSE(picture_ready(8, 10));
    EXPECT_FALSE(picture_ready(87, 100));
    EXPECT_TRUE(picture_ready(90, 100));
    EXPECT_DOUBLE_EQ(shown_progress(0, 0), 0) << "a picture without regions";
}

MaskGrid grid_from(const std::vector<std::string>& rows, int column0, int row0) {
    MaskGrid g;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            g.set(column0 + static_cast<int>(c), row0 + static_cast<int>(r), rows[r][c] == '#');
    return g;
}

TEST(ColoringRules, RunsAreTheFirstLongestAndASingleCellIsNoRun) {
    const MaskGrid g = grid_from({"#.###.###.##", "#.#.#.#.#.#."}, 10, 20);
    EXPECT_EQ(scan_hor(20, 10, 22, g), (CellRun{12, 14}));  // the first of two runs of three
    EXPECT_EQ(scan_hor(20, 10, 21, g), (CellRun{12, 14}));
    EXPECT_EQ(scan_hor(20, 20, 22, g), (CellRun{20, 21}));  // a run cut by the end
    EXPECT_EQ(scan_hor(21, 10, 22, g), (CellRun{0, 0}));    // single cells only
    EXPECT_EQ(scan_ver(10, 20, 22, g), (CellRun{20, 21}));
}

TEST(ColoringRules, TheHandGoesToTheMiddleOfTheLongestRun) {
    const CellBox box{5, 93, 20, 70};
    // A wide flat region: the middle of its widest row, then the middle of the run down.
    MaskGrid wide = grid_from(
        {"..############..", ".##############.", ".##############.", "..############.."}, 30, 40);
    EXPECT_EQ(hint_cell(wide, box), (std::array{37, 42}));
    // A tall one: the middle of its tallest column, then the middle of the run across.
    std::vector<std::string> tall(12, ".###.");
    tall.front() = tall.back() = "..#..";
    EXPECT_EQ(hint_cell(grid_from(tall, 50, 25), box), (std::array{52, 30}));
    // A square: equal lengths take the column rule.
    EXPECT_EQ(hint_cell(grid_from({"###", "###", "###"}, 60, 30), box), (std::array{61, 31}));
    // A thin diagonal line has no two neighbouring cells: no hand.
    EXPECT_EQ(hint_cell(grid_from({"#....", ".#...", "..#..", "...#.", "....#"}, 40, 30), box),
              std::nullopt);
    // Cells outside the box do not count.
    EXPECT_EQ(hint_cell(grid_from({"########"}, 100, 30), box), std::nullopt);
}

}  // namespace
}  // namespace lt::test
