// The touch layer and the button base, driven by real touches through the input queue: which
// entity a new touch reaches, one left press a frame, releases wherever a held touch ends, global
// touches, the back key's holder, and the button's press animation, click and locking.

#include <gtest/gtest.h>

#include "shell/hooks.h"
#include "shell/touch/btn_home.h"
#include "shell/touch/mt_pool.h"
#include "shell/view/bg.h"
#include "tests/shell/touch_fixtures.h"

namespace lt::test {
namespace {

using Notes = std::vector<std::string>;

// Clears the journal and returns it after running `frames` frames.
Notes run_and_note(Harness& h, int frames) {
    touch_journal().clear();
    h.run_frames(frames);
    return touch_journal();
}

struct TouchRoom : ::testing::Test {
    Harness h{probe_options()};
    void SetUp() override {
        ASSERT_TRUE(run_until_settled(h, "rm_menu"));
        touch_journal().clear();
    }
};

TEST_F(TouchRoom, TwoFingersOnTwoButtonsInOneFrameGiveOneLeftPress) {
    auto* a = add_probe(h, "A", 300, 300);
    auto* b = add_probe(h, "B", 700, 300);
    h.touch_down(0, 700, 300);
    h.touch_down(1, 300, 300);
    EXPECT_EQ(run_and_note(h, 1), (Notes{"A press"}))
        << "equal depths: the first button in entity order wins, whatever the device";
    EXPECT_FALSE(b->mt_enable) << "the press locks the other button";
    h.touch_up(0);
    h.touch_up(1);
    EXPECT_EQ(run_and_note(h, 10), (Notes{"A release", "A global release", "A click"}));
    EXPECT_EQ(b->clicks, 0);
    EXPECT_TRUE(b->mt_enable);
    EXPECT_EQ(a->mt_devId_p, -1);
}

TEST_F(TouchRoom, ASmallerDepthWinsTheFramesPress) {
    add_probe(h, "A", 300, 300, 0);
    add_probe(h, "B", 700, 300, -5);
    h.touch_down(0, 300, 300);
    h.touch_down(3, 700, 300);
    EXPECT_EQ(run_and_note(h, 1), (Notes{"B press"}));
}

TEST_F(TouchRoom, ATouchEndingElsewhereGivesGlobalReleaseOnlyAndTheClickStillComes) {
    auto* a = add_probe(h, "A", 300, 300);
    h.touch_down(2, 300, 300);
    h.run_frames(1);
    h.touch_move(2, 320, 310);
    h.run_frames(1);
    EXPECT_DOUBLE_EQ(a->mt_mouse_x, 320) << "the held entity follows its device";
    EXPECT_DOUBLE_EQ(a->mt_mouse_xprev, 300);
    EXPECT_TRUE(a->mt_over);
    h.touch_move(2, 800, 500);
    h.run_frames(1);
    EXPECT_FALSE(a->mt_over);
    h.touch_up(2);
    EXPECT_EQ(run_and_note(h, 10), (Notes{"A global release", "A click"}));
}

TEST_F(TouchRoom, ADisabledButtonIsSkippedForTheOneBeneath) {
    auto* top = add_probe(h, "top", 300, 300, -10);
    add_probe(h, "beneath", 320, 300, 0);
    top->mt_enable = false;
    h.tap(310, 300);
    EXPECT_EQ(touch_journal(),
              (Notes{"beneath press", "beneath release", "beneath global release"}));
}

TEST_F(TouchRoom, PreciseMasksMissTheButtonsRoundedCorner) {
    auto* a = add_probe(h, "A", 300, 300);
    const double corner_x = 300 - 46, corner_y = 300 - 46;  // inside the box, outside the shape
    h.tap(corner_x, corner_y);
    EXPECT_EQ(touch_journal(), (Notes{"A press", "A release", "A global release"}));
    h.run_frames(10);
    a->mt_prec = true;
    touch_journal().clear();
    h.tap(corner_x, corner_y);
    EXPECT_EQ(touch_journal(), Notes{});
    h.tap(300, 300);
    EXPECT_EQ(touch_journal(), (Notes{"A press", "A release", "A global release"}));
}

TEST_F(TouchRoom, TheClickComesOnlyWhenThePressAnimationEnds) {
    auto* a = add_probe(h, "A", 300, 300);
    a->image_xscale = a->image_yscale = 2;
    h.touch_down(0, 300, 300);
    std::vector<double> scales;
    touch_journal().clear();
    for (int i = 0; i < 9 && a->clicks == 0; ++i) {
        h.run_frames(1);
        scales.push_back(std::round(a->image_xscale / 2 * 100) / 100);
        if (i == 0) h.touch_up(0);
    }
    EXPECT_EQ(scales, (std::vector<double>{0.98, 0.97, 0.96, 0.95, 0.96, 0.97, 0.98, 0.99, 1.0}))
        << "95 % and back; the click in the ninth step, the press frame's step the first";
    EXPECT_EQ(a->clicks, 1);
    EXPECT_DOUBLE_EQ(a->image_yscale, 2);
    EXPECT_FALSE(a->btn_frozen);
    EXPECT_EQ(a->btn_pos, 0);
}

TEST_F(TouchRoom, PressesDuringTheAnimationAreIgnored) {
    auto* a = add_probe(h, "A", 300, 300);
    auto* b = add_probe(h, "B", 700, 300);
    h.tap(300, 300);
    EXPECT_TRUE(a->btn_frozen);
    h.tap(300, 300);  // A again: frozen
    h.tap(700, 300);  // B: locked while A animates
    h.run_frames(10);
    EXPECT_EQ(a->clicks, 1);
    EXPECT_EQ(b->clicks, 0);
    EXPECT_EQ(std::count(touch_journal().begin(), touch_journal().end(), "A press"), 2)
        << "the frozen button is pressed, and ignores it";
    h.tap(700, 300);
    h.run_frames(10);
    EXPECT_EQ(b->clicks, 1) << "usable again once A has clicked";
}

TEST_F(TouchRoom, APressGivesBackOnlyWhatItLocked) {
    auto* a = add_probe(h, "A", 300, 300);
    auto* off = add_probe(h, "off", 700, 300);
    off->mt_enable = false;  // disabled on purpose, as a back button without a choice is
    h.tap(300, 300);
    h.run_frames(10);
    EXPECT_EQ(a->clicks, 1);
    EXPECT_FALSE(off->mt_enable) << "the end of the press leaves it disabled";

    auto* c = add_probe(h, "C", 500, 300);
    h.tap(300, 300);
    EXPECT_FALSE(c->mt_enable);
    a->destroy();  // mid-press
    h.run_frames(1);
    EXPECT_TRUE(c->mt_enable) << "a button destroyed mid-press gives back what it locked";
    EXPECT_FALSE(off->mt_enable);
}

// An entity that gets every touch anywhere.
class watcher : public mtObj {
    LT_ENTITY(watcher, mtObj)
    void on_create() override { mt_global = true; }
    void on_global_press() override { touch_journal().push_back("W global press " + dev()); }
    void on_global_release() override { touch_journal().push_back("W global release " + dev()); }
    std::string dev() const { return std::to_string(mt_globalDevId); }
};

TEST(Touch, GlobalEntitiesHearEveryTouchOfEveryDevice) {
    HarnessOptions o = probe_options();
    o.register_types = [](Engine& e) {
        register_with_probes(e);
        e.types().add<watcher>();
    };
    Harness h(o);
    ASSERT_TRUE(run_until_settled(h, "rm_menu"));
    auto* w = h.world().create<watcher>(0, 0);
    h.touch_down(1, 100, 100);
    h.touch_down(4, 900, 500);
    EXPECT_EQ(run_and_note(h, 1), (Notes{"W global press 1", "W global press 4"}));
    EXPECT_DOUBLE_EQ(w->mt_mouse_x, 900) << "follows the last device that pressed";
    h.touch_move(4, 850, 400);
    h.run_frames(1);
    EXPECT_DOUBLE_EQ(w->mt_mouse_x, 850);
    h.touch_up(1);
    h.touch_up(4);
    EXPECT_EQ(run_and_note(h, 1), (Notes{"W global release 4", "W global release 4"}))
        << "one release per touch end";
}

TEST(Touch, TheEnginesOwnLeftButtonIsClearedAfterTheDispatcher) {
    Harness h(probe_options());
    ASSERT_TRUE(run_until_settled(h, "rm_menu"));
    h.touch_down(0, 100, 100);
    h.run_frames(1);
    EXPECT_FALSE(h.engine().input().device(0).pressed);
    EXPECT_TRUE(h.engine().input().device(0).held) << "the position and the hold stay";
}

// The back key goes to the tracking entity with the smallest depth below 99999.
struct BackCase {
    const char* name;
    std::vector<double> depths;  // of tracking probes P0, P1, ...
    std::string receiver;        // "" none
};

class BackKey : public ::testing::TestWithParam<BackCase> {};

TEST_P(BackKey, ReachesTheRightEntity) {
    Harness h(probe_options());
    ASSERT_TRUE(run_until_settled(h, "rm_menu"));
    h.find<bg>()->track_back_key = false;  // the menu's background has its own test
    int i = 0;
    for (double d : GetParam().depths) {
        auto* p = add_probe(h, "P" + std::to_string(i), 100 + i * 120, 100, d);
        ++i;
        p->track_back_key = true;
    }
    h.back();
    const Notes notes = run_and_note(h, 1);
    const std::string& r = GetParam().receiver;
    EXPECT_EQ(notes, r.empty() ? Notes{} : Notes{r + " back"});
}

INSTANTIATE_TEST_SUITE_P(Depths, BackKey,
                         ::testing::Values(BackCase{"smallest", {10, -300, -20}, "P1"},
                                           BackCase{"tie_first", {-5, -5}, "P0"},
                                           BackCase{"limit_excluded", {99999, 100000}, ""},
                                           BackCase{"just_below_limit", {99998.5}, "P0"},
                                           BackCase{"none", {}, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Touch, TheMenusBackKeyAsksForARatingOnceInTheFirstSessionThenOpensTheExitDialog) {
    Harness h(probe_options());
    ASSERT_TRUE(run_until_settled(h, "rm_menu"));
    ASSERT_EQ(g().run_count, 1);
    hooks().ins_dlg = [](const std::string& name, bool) {
        touch_journal().push_back("dialog " + name);
    };
    hooks().show_rateus = [] { touch_journal().push_back("rate us"); };
    auto* a = add_probe(h, "A", 300, 300);
    h.tap(300, 300);
    h.back();
    EXPECT_EQ(run_and_note(h, 1), Notes{}) << "nothing while a button animates";
    h.run_frames(10);
    ASSERT_EQ(a->clicks, 1);
    h.back();
    EXPECT_EQ(run_and_note(h, 1), (Notes{"rate us"}));
    h.back();
    EXPECT_EQ(run_and_note(h, 1), (Notes{"dialog exit"}));
}

TEST(Touch, TheHomeButtonsBackKeyLeavesAGameRoomButNotTheMenu) {
    Harness h(probe_options("rm_menu_map"));
    ASSERT_TRUE(run_until_settled(h, "rm_menu_map"));
    auto* home = h.find<btnHome>();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->track_back_key);
    const EntityId id = home->id();
    h.back();
    h.run_frames(1);
    EXPECT_EQ(h.world().get(id), nullptr) << "clicked at once, without the animation";
    EXPECT_TRUE(run_until_settled(h, "rm_menu"));

    // A home button in the menu ignores the key (and takes it from the background).
    auto* menu_home = h.world().create<btnHome>(68, 67, -100);
    hooks().ins_dlg = [](const std::string& name, bool) {
        touch_journal().push_back("dialog " + name);
    };
    h.back();
    EXPECT_EQ(run_and_note(h, 5), Notes{});
    EXPECT_EQ(h.room(), "rm_menu");
    EXPECT_EQ(menu_home->btn_pos, 0);
}

TEST(Touch, ATouchThatBeginsAndEndsInOneFrameEndsItsHold) {
    Harness h(probe_options());
    ASSERT_TRUE(run_until_settled(h, "rm_menu"));
    auto* a = add_probe(h, "A", 300, 300);
    h.touch_down(0, 300, 300);
    h.touch_up(0);
    EXPECT_EQ(run_and_note(h, 1), (Notes{"A press", "A release", "A global release"}));
    EXPECT_EQ(a->mt_devId_p, -1);
}

}  // namespace
}  // namespace lt::test
