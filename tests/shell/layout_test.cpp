// Layout and geometry helpers: grids of cell centres, the clamp into the visible area or the
// camera's view, the pushes off a screen rectangle, the home button's box, and the alignment of
// stage-placed entities toward the nearer screen edge.

#include <gtest/gtest.h>

#include "shell/touch/align_ui.h"
#include "shell/touch/btn_home.h"
#include "shell/touch/layout.h"
#include "tests/shell/touch_fixtures.h"

namespace lt::test {
namespace {

// A stage widened to 1277.78 units (a 2400 x 1080 screen).
void widen_stage() {
    Globals& gl = g();
    gl.game_width = 575 * 2400.0 / 1080;
    gl.game_height = 575;
    gl.view_x = (1024 - gl.game_width) / 2;
    gl.view_y = 0;
    gl.view_x2 = gl.view_x + gl.game_width;
    gl.view_y2 = 575;
}

struct Geometry : ::testing::Test {
    Harness h{[] {
        HarnessOptions o = probe_options();
        o.start = false;
        return o;
    }()};
    // A 108 x 108 piece at (x, y).
    probe_btn* piece(double x, double y) { return add_probe(h, "piece", x, y); }
};

TEST_F(Geometry, PosInRectGivesCellCentresInEitherOrder) {
    const auto rows = pos_in_rect(0, 120, 1024, 575, 1, 4, true);
    ASSERT_EQ(rows.size(), 4u);
    const double ys[] = {176.875, 290.625, 404.375, 518.125};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(rows[i].x, 512);
        EXPECT_DOUBLE_EQ(rows[i].y, ys[i]);
    }
    widen_stage();
    const auto line = pos_in_rect(g().view_x, 300, g().view_x2, 300, 7, 1);
    EXPECT_NEAR(line[1].x - line[0].x, 182.54, 0.01);
    EXPECT_NEAR(line[0].x, g().view_x + 91.27, 0.01);
    EXPECT_DOUBLE_EQ(line[0].y, 300);

    // 3 columns x 2 rows: row after row, or column after column.
    const auto by_row = pos_in_rect(0, 0, 300, 200, 3, 2);
    const auto by_column = pos_in_rect(0, 0, 300, 200, 3, 2, true);
    EXPECT_DOUBLE_EQ(by_row[1].x, 150);
    EXPECT_DOUBLE_EQ(by_row[1].y, 50);
    EXPECT_DOUBLE_EQ(by_column[1].x, 50);
    EXPECT_DOUBLE_EQ(by_column[1].y, 150);
    EXPECT_TRUE(pos_in_rect(0, 0, 10, 10, 0, 3).empty());
}

TEST_F(Geometry, PlaceBtnGridFindsTheFirstFreePointColumnByColumn) {
    piece(100, 100);
    piece(100, 300);
    const GridSlot s = place_btn_grid(100, 100, 200, 200, 2, 2, "probe_btn");
    EXPECT_TRUE(s.found);
    EXPECT_DOUBLE_EQ(s.x, 300);
    EXPECT_DOUBLE_EQ(s.y, 100);
    EXPECT_FALSE(place_btn_grid(100, 100, 200, 200, 1, 2, "probe_btn").found);
}

TEST_F(Geometry, InsInBoundsKeepsThePieceInTheVisibleAreaOrTheCamerasView) {
    widen_stage();
    auto* p = piece(-500, 900);
    ins_in_bounds(*p);
    EXPECT_DOUBLE_EQ(p->x, g().view_x + 54 + 10);
    EXPECT_DOUBLE_EQ(p->y, 575 - 54 - 10);

    // A camera zoomed to 0.5: its view and half the margins.
    h.engine().gfx().set_view(100, 50, g().game_width / 2, 287.5);
    p->x = 2000;
    p->y = -100;
    ins_in_bounds(*p, true, 20, 40);
    EXPECT_DOUBLE_EQ(p->x, 100 + g().game_width / 2 - 54 - 10);
    EXPECT_DOUBLE_EQ(p->y, 50 + 54 + 20);

    ins_in_bounds_custom(*p, 2000, 20);  // wider than the area: its left edge stays in view
    EXPECT_DOUBLE_EQ(p->x, g().view_x + 1000 + 10);
}

TEST_F(Geometry, InsOutOfSquare2PushesTowardTheMiddleOfTheScreen) {
    const Square top_right{624, 0, 1024, 60};
    auto* p = piece(900, 40);
    ins_out_of_square2(*p, top_right);
    EXPECT_DOUBLE_EQ(p->y, 60 + 54 + 10) << "just below the banner";
    EXPECT_DOUBLE_EQ(p->x, 900);

    const Square low{400, 400, 600, 560};
    p->x = 500;
    p->y = 540;  // below the rectangle's middle, the rectangle in the lower half
    ins_out_of_square2(*p, low);
    EXPECT_DOUBLE_EQ(p->y, 400 - 54 - 10);

    p->x = 100;
    p->y = 30;
    ins_out_of_square2(*p, top_right);
    EXPECT_DOUBLE_EQ(p->y, 30) << "outside the grown rectangle: not moved";

    p->x = 68;
    p->y = 67;
    ins_out_of_square2(*p, get_btnhome_square());
    EXPECT_DOUBLE_EQ(p->y, 67) << "without a home button nothing moves";
    EXPECT_EQ(get_btnhome_square(), (Square{-998, -999, -999, -998}));

    auto* home = h.world().create<btnHome>(68, 67, -100);
    const BoundingBox b = home->bbox();
    EXPECT_EQ(get_btnhome_square(), (Square{b.left, b.top, b.right, b.bottom}));
}

TEST_F(Geometry, InsOutOfSquareLeavesThroughTheNearestOuterCell) {
    const std::vector<double> rect{400, 200, 700, 500};  // grown by 10: 390..710, 190..510
    struct Case {
        double x, y;
        int result;
        double to_x, to_y;
    };
    const Case cases[] = {
        {550, 230, 1, 550, 190 - 54},  // top middle: up
        {550, 480, 1, 550, 510 + 54},  // bottom middle: down
        {420, 350, 1, 390 - 54, 350},  // left middle: left
        {690, 350, 1, 710 + 54, 350},  // right middle: right
        {550, 700, 0, 550, 700},       // clear of it
    };
    for (const Case& c : cases) {
        auto* p = piece(c.x, c.y);
        EXPECT_EQ(ins_out_of_square(*p, rect), c.result) << c.x << ", " << c.y;
        EXPECT_DOUBLE_EQ(p->x, c.to_x) << c.x << ", " << c.y;
        EXPECT_DOUBLE_EQ(p->y, c.to_y) << c.x << ", " << c.y;
        p->destroy();
    }
    auto* p = piece(550, 230);
    EXPECT_EQ(ins_out_of_square(*p, {1, 2, 3}), -3);
    EXPECT_TRUE(h.logged("ins_out_of_square return -3: "));
    EXPECT_DOUBLE_EQ(p->y, 230);
    EXPECT_EQ(ins_out_of_square(*p, rect, 10, 10, SpriteId{999, 9}), -4);
    EXPECT_TRUE(h.logged("ins_out_of_square return -4: "));
}

TEST_F(Geometry, AlignUiMovesTowardTheNearerEdge) {
    widen_stage();
    struct Case {
        int mode;
        double x, y, to_x, to_y;
    };
    g().view_y = -20;  // a heightened stage too, to see the vertical step
    const Case cases[] = {
        {0, 512, 100, 512 + g().view_x, 80},   // on the centre line: left
        {0, 900, 500, 900 - g().view_x, 520},  // right and below: right, down
        {1, 900, 500, 900, 520},               // vertical only
        {2, 900, 500, 900, 500},               // any other mode: nothing
    };
    for (const Case& c : cases) {
        auto* p = piece(c.x, c.y);
        align_ui(*p, c.mode);
        EXPECT_NEAR(p->x, c.to_x, 1e-9) << "mode " << c.mode;
        EXPECT_NEAR(p->y, c.to_y, 1e-9) << "mode " << c.mode;
        EXPECT_DOUBLE_EQ(p->xstart, p->x);
        EXPECT_DOUBLE_EQ(p->ystart, p->y);
    }
    EXPECT_NEAR(512 + g().view_x, 385.11, 0.01);

    h.world().set_room_persistent(true);  // a kept room was aligned already
    auto* kept = piece(900, 500);
    align_ui(*kept);
    EXPECT_DOUBLE_EQ(kept->x, 900);
}

TEST(Layout, HomeButtonAndAlignedButtonsKeepTheirDistanceToTheScreenEdges) {
    Harness h(probe_options("rm_menu_map"));
    ASSERT_TRUE(run_until_settled(h, "rm_menu_map"));
    widen_stage();
    auto* home = h.find<btnHome>();
    ASSERT_NE(home, nullptr);
    auto* right = add_probe(h, "right", 960, 60);
    right->btn_auto_align = true;
    for (Entity* e : h.world().all()) h.world().perform(e, {EventKind::RoomStart, 0});
    EXPECT_NEAR(home->x, 68 + g().view_x, 1e-9);
    EXPECT_DOUBLE_EQ(home->y, 67);
    EXPECT_DOUBLE_EQ(home->xstart, 68) << "its start stays its offset from the corner";
    EXPECT_NEAR(right->x, 960 - g().view_x, 1e-9);
    for (Entity* e : h.world().all()) h.world().perform(e, {EventKind::RoomStart, 0});
    EXPECT_NEAR(home->x, 68 + g().view_x, 1e-9) << "a second room start changes nothing";
}

}  // namespace
}  // namespace lt::test
