// The visual building blocks the games share: the smooth path from an entity's position, starting
// on an existing path, the one-shot skeleton animation with its callback, the placed picture with
// its desktop replacement mode, and the draggable.

#include <gtest/gtest.h>

#include <cmath>

#include "curriculum/ui/disposable_animation.h"
#include "curriculum/ui/path_setup.h"
#include "curriculum/ui/static_sprite.h"
#include "platform/device/file_dialog.h"
#include "platform/skeleton/skeleton.h"
#include "tests/curriculum/hint_fixtures.h"
#include "tests/shell/shell_fixtures.h"

namespace lt::test {
namespace {

using Notes = std::vector<std::string>;
using Points = std::vector<std::tuple<double, double, double>>;

Points points_of(const Path& p) {
    Points out;
    for (const PathPoint& q : p.points()) out.emplace_back(q.x, q.y, q.speed);
    return out;
}

struct HelperRoom : ::testing::Test {
    Harness h{hint_options()};
    void SetUp() override {
        ASSERT_TRUE(run_until_settled(h, "rm_menu"));
        hint_journal().restart();
    }
};

TEST_F(HelperRoom, PathSetupStartsAtTheMoverAndSkipsRepeatedPoints) {
    struct Case {
        const char* what;
        std::vector<double> points, speeds;
        Points expected;
    };
    const Case cases[] = {
        {"the first pair is the mover's own position",
         {100, 200, 300, 200},
         {},
         {{100, 200, 100}, {101, 200, 100}, {100, 200, 100}, {300, 200, 100}}},
        {"a pair equal to the one before it is one point; a trailing value is ignored",
         {100, 200, 300, 200, 300, 200, 300, 250, 9},
         {},
         {{100, 200, 100}, {101, 200, 100}, {100, 200, 100}, {300, 200, 100}, {300, 250, 100}}},
        {"pair k moves at its relative speed, the rest at 100",
         {100, 200, 300, 200, 300, 250},
         {50, 20},
         {{100, 200, 100}, {101, 200, 100}, {100, 200, 50}, {300, 200, 20}, {300, 250, 100}}},
        {"a mover standing on its second start point",
         {101, 200, 101, 300},
         {},
         {{100, 200, 100}, {101, 200, 100}, {101, 300, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* mover = h.world().create<hint_listener>(100, 200);
        PathRef own;
        path_setup_and_start(*mover, own, 8, c.points, c.speeds);
        ASSERT_TRUE(own);
        EXPECT_EQ(points_of(*own), c.expected);
        EXPECT_TRUE(own->smooth());
        EXPECT_FALSE(own->closed());
        EXPECT_EQ(mover->path(), own);
        EXPECT_DOUBLE_EQ(mover->path_speed, 8);
        // Run again, the same path is reused with its points cleared.
        const Path* first = own.get();
        mover->x = 100;
        mover->y = 200;
        path_setup_and_start(*mover, own, 8, c.points, c.speeds);
        EXPECT_EQ(own.get(), first);
        EXPECT_EQ(points_of(*own), c.expected);
        mover->destroy();
    }
}

TEST_F(HelperRoom, StartPathCompletesShortPathsAndRefusesNone) {
    auto* mover = h.world().create<hint_listener>(40, 50);
    start_path(*mover, nullptr);
    EXPECT_FALSE(mover->on_path());
    ASSERT_EQ(h.error_lines().size(), 1u);
    EXPECT_NE(h.error_lines()[0].find("start_path : the given value is not a path"),
              std::string::npos);

    PathRef empty = make_path();
    start_path(*mover, empty);
    EXPECT_EQ(points_of(*empty), (Points{{40, 50, 100}, {41, 50, 100}}));

    PathRef single = make_path();
    single->add_point(200, 300);
    start_path(*mover, single, 2);
    EXPECT_EQ(points_of(*single), (Points{{200, 300, 100}, {201, 300, 100}}));
    EXPECT_EQ(mover->path(), single) << "the earlier path is ended";
    EXPECT_DOUBLE_EQ(mover->x, 200) << "absolute: from the path's own start";

    PathRef line = make_path();
    line->add_point(0, 0);
    line->add_point(100, 0);
    start_path(*mover, line);
    EXPECT_DOUBLE_EQ(mover->path_speed, 16) << "the default speed";
    h.run_frames(7);
    EXPECT_FALSE(mover->on_path());
    EXPECT_DOUBLE_EQ(mover->x, 100) << "it stops at the end";
}

// The tracing game's one-shot effect: "action" of "games/tracing/drop_effect.json".
struct OneShot : HelperRoom {
    SpriteId skeleton;
    int frames = 0;  // the length of "action" in frames
    void SetUp() override {
        HelperRoom::SetUp();
        skeleton = loadSprite("games/tracing/drop_effect.json", "spr_test_drop");
        const Sprite* s = h.engine().gfx().sprites().get(skeleton);
        ASSERT_TRUE(s && s->is_skeleton());
        frames = static_cast<int>(
            std::ceil(skeleton_animation_duration(*s->skeleton, "action") * frame_rate));
        ASSERT_GT(frames, 5);
    }
    disposable_animation* make(std::deque<std::string> names, EntityId cb = no_entity,
                               int delay = 0) {
        auto* d = h.world().create<disposable_animation>(300, 300);
        d->sprite = skeleton;
        d->anim_names = std::move(names);
        d->callback_obj = cb;
        d->callback_event = 6;
        d->callback_delay = delay;
        h.world().perform(d, Event::user(0));
        return d;
    }
    // Frames until the entity is gone.
    int life(EntityId id) {
        int f = 0;
        while (h.world().get(id) && f < 1000) {
            h.run_frames(1);
            ++f;
        }
        return f;
    }
};

TEST_F(OneShot, PlaysItsQueueOnceAndGoes) {
    const EntityId once = make({"action"})->id();
    EXPECT_EQ(h.world().get(once)->skeleton()->animation(), "action");
    EXPECT_NEAR(life(once), frames, 1);

    const EntityId twice = make({"action", "action"})->id();
    EXPECT_NEAR(life(twice), 2 * frames, 2);

    const EntityId by_default = make({})->id();
    EXPECT_NEAR(life(by_default), frames, 1) << "the skeleton's first animation, once";
    EXPECT_TRUE(h.error_lines().empty());
}

TEST_F(OneShot, ACallbackDelayHoldsTheLastFrameThenCallsBack) {
    auto* l = h.world().create<hint_listener>(0, 0);
    auto* d = make({"action"}, l->id(), 30);
    const EntityId id = d->id();
    const int lived = life(id);
    EXPECT_NEAR(lived, frames + 30, 1);
    ASSERT_EQ(hint_journal().notes.size(), 1u);
    EXPECT_EQ(hint_journal().notes[0], std::to_string(lived) + " listener event 6")
        << "the callback, then it removes itself in the same frame";

    hint_journal().restart();
    auto* held = make({"action"}, l->id(), 30);
    h.run_frames(frames + 10);
    ASSERT_TRUE(h.world().get(held->id()));
    const double last = held->image_index;
    h.run_frames(5);
    EXPECT_DOUBLE_EQ(held->image_index, last) << "frozen on the last frame";
    EXPECT_EQ(held->image_speed, 0);
}

TEST_F(OneShot, FailuresFinishAtOnceWithTheirCallback) {
    auto* l = h.world().create<hint_listener>(0, 0);
    struct Case {
        const char* what;
        SpriteId sprite;
        std::deque<std::string> names;
        std::string skin;
        std::string line;
    };
    const Case cases[] = {
        {"no sprite", no_sprite, {"action"}, "", "Error no sprite, destroying"},
        {"an animation the skeleton lacks", skeleton, {"jump"}, "", "no animation jump"},
        {"a skin the skeleton lacks", skeleton, {"action"}, "gold", "no skin gold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hint_journal().restart();
        auto* d = h.world().create<disposable_animation>(0, 0);
        d->sprite = c.sprite;
        d->anim_names = c.names;
        d->skin_name = c.skin;
        d->callback_obj = l->id();
        d->callback_event = 6;
        h.world().perform(d, Event::user(0));
        EXPECT_FALSE(d->alive());
        EXPECT_EQ(hint_journal().notes, Notes{"0 listener event 6"});
        EXPECT_TRUE(h.logged(c.line));
    }
}

TEST_F(HelperRoom, TwoPicturesLoadedInOneMomentShowEachItsOwnFile) {
    const EntityId a = create_obj_sprite(200, 200, "UI/buttons/btn_rect.png", -4);
    const EntityId b = create_obj_sprite(400, 200, "UI/spr_gear.png");
    const Entity* ea = h.world().get(a);
    const Entity* eb = h.world().get(b);
    ASSERT_TRUE(ea && eb);
    EXPECT_NE(ea->sprite(), eb->sprite());
    const SpriteStore& store = h.engine().gfx().sprites();
    EXPECT_NE(store.get(ea->sprite())->name.find("btn_rect.png"), std::string::npos);
    EXPECT_NE(store.get(eb->sprite())->name.find("spr_gear.png"), std::string::npos);
    EXPECT_DOUBLE_EQ(ea->depth, -4);
    EXPECT_EQ(h.world().get(create_obj_sprite(0, 0, ea->sprite()))->sprite(), ea->sprite())
        << "a loaded sprite is shown as it is";
}

// The replacement mode of the placed pictures is developer behaviour: only the desktop build
// answers the key C and opens the file dialog.
TEST(StaticSprite, TheReplacementModeIsForTheDesktopBuildOnly) {
    for (const Os os : {Os::Desktop, Os::Android}) {
        SCOPED_TRACE(os_name(os));
        HarnessOptions o = hint_options();
        o.os = os;
        Harness h(o);
        ASSERT_TRUE(run_until_settled(h, "rm_menu", 1200));
        const bool desktop = os == Os::Desktop;
        auto* pic = h.world().get(create_obj_sprite(300, 300, "UI/buttons/btn_rect.png"));
        auto* other = h.world().get(create_obj_sprite(700, 300, "UI/buttons/btn_rect.png"));
        const SpriteId before = pic->sprite();
        FileDialog& dialog = h.engine().service<FileDialog>();
        dialog.queue_answer(h.engine().assets_dir() / "UI/spr_gear.png");

        h.key('c');
        h.run_frames(1);
        EXPECT_EQ(static_cast<static_sprite*>(pic)->change_mode, desktop);
        EXPECT_EQ(static_cast<static_sprite*>(other)->change_mode, desktop)
            << "every picture gets the key";
        h.world().perform(pic, Event::user(0));
        h.world().perform(pic, Event::user(0));
        EXPECT_EQ(static_cast<static_sprite*>(pic)->change_mode, desktop) << "user event 0 flips";

        static_cast<static_sprite*>(pic)->change_mode = true;
        h.tap(300, 300);
        EXPECT_EQ(dialog.filters_asked(),
                  desktop ? std::vector<std::string>{"picture|*.png"} : std::vector<std::string>{});
        const Sprite* shown = h.engine().gfx().sprites().get(pic->sprite());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->name.find("spr_gear.png") != std::string::npos, desktop);
        EXPECT_EQ(pic->sprite() == before, !desktop);
        EXPECT_TRUE(h.error_lines().empty());
    }
}

TEST_F(HelperRoom, ADraggableFollowsTheFingerAtItsGrabOffset) {
    auto* piece = h.world().create<hint_piece>(300, 300);
    h.touch_down(0, 320, 310);
    h.run_frames(1);
    EXPECT_TRUE(piece->md);
    EXPECT_DOUBLE_EQ(piece->md_x, -20);
    EXPECT_DOUBLE_EQ(piece->md_y, -10);
    h.touch_move(0, 520, 410);
    h.run_frames(2);
    EXPECT_DOUBLE_EQ(piece->x, 500);
    EXPECT_DOUBLE_EQ(piece->y, 400);
    h.touch_up(0);
    h.run_frames(1);
    EXPECT_FALSE(piece->md);
    h.touch_down(1, 100, 100);
    h.touch_move(1, 200, 200);
    h.run_frames(2);
    EXPECT_DOUBLE_EQ(piece->x, 500) << "released, it stays";
}

}  // namespace
}  // namespace lt::test
