// The toilet cabin: its build, the door's moves and the requests that do not match its state,
// the one-shot door callback, and its back picture removed once whoever goes first.

#include <gtest/gtest.h>

#include "letter_games/props/toilet.h"
#include "shell/view/g_background.h"
#include "tests/letter_games/props_fixtures.h"

namespace lt::test {
namespace {

toilet* build_toilet(Harness& h, double scale = 1, double speed = 1) {
    auto* t = h.world().create<toilet>(600, 470, 1);
    t->scale = scale;
    t->image_speed = speed;
    h.world().perform(t, Event::user(0));
    return t;
}

bool door_is(Harness& h, const toilet* t, const char* state, int frames = 240) {
    return h.run_until([&] { return t->door_animation() == state; }, frames,
                       std::string("the door in ") + state);
}

TEST(Toilet, BuiltOpenWithItsBackBehindTheDoor) {
    Harness h(props_options());
    enter_props_room(h);
    toilet* t = build_toilet(h, 0.75, 2);
    EXPECT_EQ(t->door_animation(), toilet::anim_open);
    EXPECT_DOUBLE_EQ(t->x, 600 - 0.75);
    EXPECT_DOUBLE_EQ(t->y, 470 - 34 * 0.75);
    EXPECT_DOUBLE_EQ(t->xstart, t->x);
    EXPECT_DOUBLE_EQ(*t->start_xscale_for_camera, 0.75);
    EXPECT_EQ(t->depth, 1);
    const auto* back = h.world().get<g_background>(t->back);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->x, 600);
    EXPECT_EQ(back->y, 470);
    EXPECT_EQ(back->depth, 2);
    EXPECT_DOUBLE_EQ(back->image_xscale, 0.75);
    EXPECT_TRUE(h.error_lines().empty());
    EXPECT_FALSE(h.logged("sprite load error"));
}

TEST(Toilet, TheDoorClosesInFrontAndOpensBehindWithItsCallbackOnce) {
    Harness h(props_options());
    enter_props_room(h);
    toilet* t = build_toilet(h);
    auto* watcher = h.world().create<event_recorder>(0, 0);
    // Opening an open door changes nothing and leaves the callback armed.
    t->callback_obj = watcher->id();
    t->callback_event = 5;
    h.world().perform(t, Event::user(2));
    h.run_frames(30);
    EXPECT_EQ(t->door_animation(), toilet::anim_open);
    EXPECT_TRUE(watcher->events.empty());
    EXPECT_EQ(t->callback_event, 5);

    h.world().perform(t, Event::user(1));
    EXPECT_EQ(t->door_animation(), toilet::anim_closing);
    EXPECT_EQ(t->depth, -1);
    // A request during the movement is ignored.
    h.world().perform(t, Event::user(2));
    ASSERT_TRUE(door_is(h, t, toilet::anim_closed));
    EXPECT_EQ(watcher->events, std::vector<int>{5});
    EXPECT_EQ(t->callback_event, -1);
    EXPECT_EQ(t->depth, -1);
    h.world().perform(t, Event::user(1));
    h.run_frames(30);
    EXPECT_EQ(t->door_animation(), toilet::anim_closed);

    h.world().perform(t, Event::user(2));
    ASSERT_TRUE(door_is(h, t, toilet::anim_open));
    EXPECT_EQ(t->depth, 1);
    h.run_frames(120);
    EXPECT_EQ(watcher->events, std::vector<int>{5});
}

// Reopens the door and asks to hear of that too, from inside the first callback.
class reopener : public Entity {
    LT_ENTITY(reopener, Entity)
    EntityId door;
    std::vector<int> events;
    void on_user_event(int n) override {
        events.push_back(n);
        auto* t = world().get<toilet>(door);
        if (n != 5 || !t) return;
        t->callback_obj = id();
        t->callback_event = 6;
        world().perform(t, Event::user(2));
    }
    void on_draw() override {}
};

TEST(Toilet, ACallbackThatMovesTheDoorAgainIsCalledForThatMoveToo) {
    Harness h(props_options());
    enter_props_room(h);
    toilet* t = build_toilet(h);
    auto* r = h.world().create<reopener>(0, 0);
    r->door = t->id();
    t->callback_obj = r->id();
    t->callback_event = 5;
    h.world().perform(t, Event::user(1));
    ASSERT_TRUE(door_is(h, t, toilet::anim_opening));
    ASSERT_TRUE(door_is(h, t, toilet::anim_open));
    h.run_frames(60);
    EXPECT_EQ(r->events, (std::vector<int>{5, 6}));
}

TEST(Toilet, ItsBackGoesWithItOnceWhicheverIsRemovedFirst) {
    Harness h(props_options());
    enter_props_room(h);
    toilet* first = build_toilet(h);
    toilet* second = build_toilet(h);
    const EntityId second_back = second->back;
    // One toilet goes alone; then, as an endless round's end does, the backs and the toilets all
    // at once, the backs first.
    h.world().destroy(first);
    EXPECT_EQ(h.world().count<g_background>(), 1);
    for (auto* b : h.world().all<g_background>()) h.world().destroy(b);
    for (auto* t : h.world().all<toilet>()) h.world().destroy(t);
    h.run_frames(2);
    EXPECT_EQ(h.world().get(second_back), nullptr);
    EXPECT_EQ(h.world().count<toilet>(), 0);
    EXPECT_EQ(h.world().count<g_background>(), 0);
    EXPECT_TRUE(h.error_lines().empty());
}

}  // namespace
}  // namespace lt::test
