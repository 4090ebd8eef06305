// The hint hand on real touchables: it presses and releases a button exactly as a finger held as
// long would, carries a draggable along its points, keeps to its frames for every kind, refuses
// bad arguments with its log lines, and once stopped does nothing more.

#include <gtest/gtest.h>

#include <cmath>

#include "curriculum/ui/help_hand.h"
#include "curriculum/ui/min_depth.h"
#include "platform/gfx/png.h"
#include "shell/globals.h"
#include "shell/view/camera_control.h"
#include "tests/curriculum/hint_fixtures.h"
#include "tests/shell/shell_fixtures.h"
#include "tests/shell/view_fixtures.h"

namespace lt::test {
namespace {

using Notes = std::vector<std::string>;

struct HintRoom : ::testing::Test {
    Harness h{hint_options()};

    void SetUp() override {
        ASSERT_TRUE(run_until_settled(h, "rm_menu"));
        hint_journal().restart();
    }
    hint_btn* add_btn(const std::string& name, double x, double y) {
        auto* b = h.world().create<hint_btn>(x, y);
        b->name = name;
        return b;
    }
    hint_listener* add_listener(const std::string& name = "listener") {
        auto* l = h.world().create<hint_listener>(0, 0);
        l->name = name;
        return l;
    }
    help_hand* hand(EntityId id) { return h.world().get<help_hand>(id); }
};

TEST_F(HintRoom, OnAButtonItGivesTheVeryEventsOfAFingerHeldFromItsPressToItsRelease) {
    auto* a = add_btn("A", 300, 300);
    // A finger down in frame 16 and up in frame 26.
    h.run_frames(15);
    h.touch_down(0, 300, 300);
    h.run_frames(10);
    h.touch_up(0);
    h.run_frames(20);
    const Notes finger = hint_journal().notes;
    ASSERT_EQ(finger, (Notes{"16 A press", "24 A click", "26 A release", "26 A global release"}));

    auto* l = add_listener();
    hint_journal().restart();
    const EntityId id = show_help({300, 300}, "click", l->id(), 3, a->id());
    ASSERT_TRUE(id.valid());
    h.run_frames(16);
    EXPECT_DOUBLE_EQ(a->mt_mouse_x, 300) << "the press comes where the hand is";
    EXPECT_DOUBLE_EQ(a->mt_mouse_y, 300);
    EXPECT_TRUE(a->md) << "set after the target's own press";
    h.run_frames(30);
    Notes expected = finger;
    expected.push_back("30 listener event 3");
    EXPECT_EQ(hint_journal().notes, expected) << "one click, then the callback once released";
    EXPECT_EQ(hand(id), nullptr);
    EXPECT_TRUE(h.error_lines().empty());
}

TEST_F(HintRoom, ShowHelpArgumentsAndEachKindsFrames) {
    struct Case {
        const char* what;
        std::vector<double> points;
        std::string type;
        std::string refusal;  // the log line's text; empty when the hand is shown
        int release = 0, callback = 0, gone = 0;
    };
    const std::string wrong_count = "Error : scr show_help : wrong number of points : ";
    const std::string wrong_type = "Error : scr show_help : wrong type : ";
    const Case cases[] = {
        {"a click", {400, 300}, "click", "", 26, 30, 41},
        {"a click with a trailing odd value", {400, 300, 7}, "click", "", 26, 30, 41},
        {"a hold", {400, 300}, "hold", "", 46, 50, 61},
        {"a drag of 160 units", {400, 300, 560, 300}, "drag", "", 27, 31, 42},
        {"a drag of one point", {400, 300}, "drag", wrong_count + "2/4"},
        {"a drag of three numbers", {400, 300, 500}, "drag", wrong_count + "3/4"},
        {"a click of one number", {400}, "click", wrong_count + "1/2"},
        {"a hold of no points", {}, "hold", wrong_count + "0/2"},
        {"an unknown kind", {400, 300}, "tap", wrong_type + "tap"},
        {"a kind in capitals", {400, 300}, "Click", wrong_type + "Click"},
    };
    auto* l = add_listener();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hint_journal().restart();
        const std::size_t lines_before = h.log_lines().size();
        const EntityId id = show_help(c.points, c.type, l->id(), 5);
        if (!c.refusal.empty()) {
            EXPECT_FALSE(id.valid());
            EXPECT_EQ(h.count("help_hand"), 0);
            ASSERT_EQ(h.log_lines().size(), lines_before + 1);
            const std::string& line = h.log_lines().back();
            EXPECT_NE(line.find("[ERROR]"), std::string::npos) << line;
            EXPECT_EQ(line.substr(line.size() - c.refusal.size()), c.refusal) << line;
            continue;
        }
        ASSERT_TRUE(id.valid());
        EXPECT_DOUBLE_EQ(hand(id)->x, c.points[0]);
        EXPECT_DOUBLE_EQ(hand(id)->y, c.points[1]);
        EXPECT_EQ(hand(id)->image_alpha, 0);
        int pressed = 0, released = 0, gone = 0;
        for (int f = 1; f <= 80 && !gone; ++f) {
            h.run_frames(1);
            const help_hand* hh = hand(id);
            if (!hh) {
                gone = f;
            } else if (hh->image_index == 1 && !pressed) {
                pressed = f;
            } else if (hh->image_index == 0 && pressed && !released) {
                released = f;
            }
            if (f == 10) {
                EXPECT_DOUBLE_EQ(hh->image_alpha, 1) << "faded in";
            }
            if (f == 15) {
                EXPECT_NEAR(*hh->start_xscale_for_camera, 0.95, 1e-9) << "pressed";
            }
        }
        EXPECT_EQ(pressed, 11);
        EXPECT_EQ(released, c.release);
        EXPECT_EQ(hint_journal().notes, Notes{std::to_string(c.callback) + " listener event 5"});
        EXPECT_EQ(gone, c.gone);
    }
}

TEST_F(HintRoom, ADragCarriesAPieceAlongItsPointsAtSixteenUnitsAFrame) {
    auto* piece = h.world().create<hint_piece>(300, 300);
    auto* l = add_listener();
    const EntityId id = show_help({300, 300, 500, 300, 500, 450}, "drag", l->id(), 2, piece->id());
    std::vector<double> steps;  // the hand's movement each frame of the drag
    int path_end = 0;
    for (int f = 1; f < 200; ++f) {
        const double hx = hand(id)->x, hy = hand(id)->y;
        const bool was_on_path = hand(id)->on_path();
        h.run_frames(1);
        const help_hand* hh = hand(id);
        ASSERT_NE(hh, nullptr);
        if (was_on_path) steps.push_back(std::hypot(hh->x - hx, hh->y - hy));
        if (was_on_path && !hh->on_path()) path_end = f;
        if (f > 16 && !piece->md) break;  // released
        ASSERT_DOUBLE_EQ(piece->x, hh->x) << "frame " << f;
        ASSERT_DOUBLE_EQ(piece->y, hh->y) << "frame " << f;
    }
    ASSERT_GT(path_end, 16);
    h.run_frames(30);
    EXPECT_EQ(hint_journal().notes,
              (Notes{"16 piece press", std::to_string(path_end + 1) + " piece release",
                     std::to_string(path_end + 1) + " piece global release",
                     std::to_string(path_end + 5) + " listener event 2"}));
    EXPECT_DOUBLE_EQ(piece->x, 500);
    EXPECT_DOUBLE_EQ(piece->y, 450);
    EXPECT_FALSE(piece->md) << "its own global release ended the press";
    ASSERT_GT(steps.size(), 10u);
    for (std::size_t i = 1; i + 1 < steps.size(); ++i) EXPECT_NEAR(steps[i], 16, 0.5) << i;
}

TEST_F(HintRoom, ASpeedSetBeforeThePressEndsPacesTheDrag) {
    for (const double speed : {16.0, 4.0, 2.0}) {
        SCOPED_TRACE(speed);
        const EntityId id = show_help({300, 300, 460, 300}, "drag");
        hand(id)->_speed = speed;
        h.run_frames(16);
        ASSERT_TRUE(hand(id)->on_path());
        const double length = hand(id)->_path->length();
        int frames = 1;  // the press frame moves it too
        while (hand(id)->on_path()) {
            h.run_frames(1);
            ++frames;
        }
        EXPECT_EQ(frames, static_cast<int>(std::ceil(length / speed)));
        help_stop(no_entity);
    }
}

TEST_F(HintRoom, ACallbackNamedByTypeReachesEveryEntityOfIt) {
    add_listener("L1");
    add_listener("L2");
    show_help({400, 300}, "click", "hint_listener", 4);
    show_help({600, 300}, "click", HelpCallback(hint_btn::static_type()), 4);  // none exist
    h.run_frames(45);
    EXPECT_EQ(hint_journal().notes, (Notes{"30 L1 event 4", "30 L2 event 4"}));
    EXPECT_TRUE(h.error_lines().empty());
}

TEST_F(HintRoom, GoneTargetsAndCallbacksAreSkipped) {
    auto* a = add_btn("A", 300, 300);
    auto* l = add_listener();
    show_help({300, 300}, "click", l->id(), 1, a->id());
    show_help({300, 300}, "click", l->id(), 2, a->id());
    h.run_frames(20);
    a->destroy();  // pressed, never released
    h.run_frames(5);
    l->destroy();
    h.run_frames(30);
    EXPECT_EQ(hint_journal().notes, (Notes{"16 A press", "16 A press"}))
        << "a frozen button ignores the second press inside its own handler";
    EXPECT_EQ(h.count("help_hand"), 0);
    EXPECT_TRUE(h.error_lines().empty());
}

TEST_F(HintRoom, TheHandIsDrawnAboveEverythingVisibleAndKeepsItsSizeUnderTheCameraZoom) {
    const double least = get_min_depth();
    h.world().create<hint_listener>(0, 0, least - 50);
    h.world().create<hint_listener>(0, 0, least - 500)->visible = false;
    const EntityId id = show_help({400, 300}, "hold");
    EXPECT_DOUBLE_EQ(hand(id)->depth, least - 53);
    const Sprite* picture = h.engine().gfx().sprites().get(hand(id)->sprite());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->frame_count(), 2) << "open and pressing";
    EXPECT_DOUBLE_EQ(picture->xorigin, 44) << "held by the fingertip";
    EXPECT_DOUBLE_EQ(picture->yorigin, 12);

    camera_control* cam = set_custom_camera(512, 287.5, 0.5);
    h.run_frames(12);
    const double zoom = cam->current_width / g().game_width;
    ASSERT_LT(zoom, 0.99);
    EXPECT_NEAR(*hand(id)->start_xscale_for_camera, 0.98, 1e-9);
    EXPECT_NEAR(hand(id)->image_xscale, 0.98 * zoom, 1e-9);
}

// help_stop while a hand fades in, while it holds a button, and while it drags a piece: the hand
// goes at once, nothing more comes from it (no release, no callback), the hint timer is cancelled,
// and fingers work on everything afterwards.
TEST(HelpStop, LeavesNoCallbackAndNoStuckPress) {
    struct Case {
        const char* what;
        std::string type;
        bool on_piece;
        int stop_at;
        Notes expected;
    };
    const Case cases[] = {
        {"while it fades in", "click", false, 8, {}},
        {"while it holds a button", "click", false, 20, {"16 A press", "24 A click"}},
        {"while it drags a piece", "drag", true, 20, {"16 piece press"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h(hint_options());
        ASSERT_TRUE(run_until_settled(h, "rm_menu"));
        auto* a = h.world().create<hint_btn>(300, 300);
        a->name = "A";
        auto* b = h.world().create<hint_btn>(700, 300);
        b->name = "B";
        auto* piece = h.world().create<hint_piece>(300, 450);
        auto* l = h.world().create<hint_listener>(0, 0);
        l->set_alarm(10, 500);
        hint_journal().restart();
        const EntityId target = c.on_piece ? piece->id() : a->id();
        const double tx = 300, ty = c.on_piece ? 450 : 300;
        show_help({tx, ty, tx + 300, ty}, c.type, l->id(), 7, target);
        show_help({800, 100}, "hold");  // every hand goes
        h.run_frames(c.stop_at);
        const double piece_x = piece->x;
        help_stop(l->id());
        EXPECT_EQ(h.count("help_hand"), 0);
        EXPECT_EQ(l->alarm(10), -1) << "the hint timer is cancelled";
        h.run_frames(60);
        EXPECT_EQ(hint_journal().notes, c.expected);
        EXPECT_DOUBLE_EQ(piece->x, piece_x) << "nothing carries the piece any more";
        EXPECT_TRUE(a->mt_enable && b->mt_enable && !a->btn_frozen) << "no button stays locked";

        hint_journal().restart();
        h.tap(700, 300);
        const double px = piece->x, py = piece->y;
        h.touch_down(0, px, py);
        h.run_frames(1);
        h.touch_move(0, px + 50, py + 30);
        h.run_frames(2);
        EXPECT_DOUBLE_EQ(piece->x, px + 50) << "a finger drags the piece";
        EXPECT_DOUBLE_EQ(piece->y, py + 30);
        h.touch_up(0);
        h.run_frames(10);
        EXPECT_EQ(hint_journal().notes,
                  (Notes{"1 B press", "2 B release", "2 B global release", "3 piece press",
                         "6 piece release", "6 piece global release", "9 B click"}));
        EXPECT_FALSE(piece->md);
        EXPECT_TRUE(h.error_lines().empty());
    }
}

// The hand pressing a button, offscreen ($LT_SHELL_SHOTS keeps a copy): the pressing hand is
// drawn over the button, its fingertip on the button's centre.
TEST(HintHandPicture, ThePressingHandIsDrawnOverTheButton) {
    const ScratchFolder shots("lt-hint-shots");
    HarnessOptions o = hint_options(VideoMode::Offscreen);
    Harness h(o);
    ASSERT_TRUE(run_until_settled(h, "rm_menu"));
    auto* a = h.world().create<hint_btn>(512, 287);
    show_help({512, 287}, "click", no_entity, -1, a->id());
    h.run_frames(19);
    const std::filesystem::path file = shots.shot("hint-hand-pressing.png");
    ASSERT_TRUE(h.screenshot(file));
    Image img;
    ASSERT_TRUE(read_png(file, img, nullptr));
    auto at = [&](double rx, double ry) {
        const auto [wx, wy] = h.engine().room_to_window(rx, ry);
        const std::size_t i =
            (static_cast<std::size_t>(wy) * img.width + static_cast<std::size_t>(wx)) * 4;
        return std::array<int, 3>{img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]};
    };
    // Inside the finger, a little below its tip: skin, warm and light.
    const auto skin = at(512, 287 + 40);
    EXPECT_GT(skin[0], 200);
    EXPECT_GT(skin[0], skin[2] + 30);
    // Beside the hand, on the button: the button's own colour, unlike the skin.
    const auto button = at(512 - 40, 287 - 35);
    EXPECT_NE(button, skin);
    EXPECT_TRUE(h.error_lines().empty());
}

}  // namespace
}  // namespace lt::test
