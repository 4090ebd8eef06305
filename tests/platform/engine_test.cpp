// The entity engine: event order, parent handlers, changes during iteration, alarms, rooms and
// async messages, driven through the harness with rooms of the test's own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/harness/harness.h"

namespace {

using lt::Entity;
using lt::EventKind;

std::vector<std::string> journal;

class recorder : public Entity {
    LT_ENTITY(recorder, Entity)
    std::string tag = "r";
    void note(const std::string& what) {
        journal.push_back(tag + ":" + what + "@" + std::to_string(world().frame()));
    }
    void on_create() override { note("create"); }
    void on_destroy() override { note("destroy"); }
    void on_begin_step() override { note("begin"); }
    void on_alarm(int n) override { note("alarm" + std::to_string(n)); }
    void on_step() override { note("step"); }
    void on_end_step() override { note("end"); }
    void on_async(const lt::Message& m) override { note("async:" + m.value("id", std::string("?"))); }
    void on_draw() override { note("draw"); }
    void on_draw_gui() override { note("gui"); }
    void on_room_start() override { note("room_start:" + world().room()); }
    void on_room_end() override { note("room_end"); }
    void on_user_event(int n) override { note("user" + std::to_string(n)); }
};

class child_recorder : public recorder {
    LT_ENTITY(child_recorder, recorder)
    void on_create() override {
        recorder::on_create();
        note("child_create");
    }
    void on_step() override { note("child_step"); }  // does not call the parent
};

// Creates and destroys others during its step.
class spawner : public Entity {
    LT_ENTITY(spawner, Entity)
    void on_step() override {
        if (world().frame() != 2) return;
        for (recorder* r : world().all<recorder>())
            if (r->tag == "victim") r->destroy();
        auto* born = world().create<recorder>(0, 0);
        born->tag = "born";
    }
};

class stayer : public recorder {
    LT_ENTITY(stayer, recorder)
    void on_create() override {
        persistent = true;
        tag = "stay";
    }
};

void register_test_world(lt::Engine& e) {
    e.types().add<recorder>();
    e.types().add<child_recorder>();
    e.types().add<spawner>();
    e.types().add<stayer>();
    e.rooms().add({.name = "room_a"});
    e.rooms().add({.name = "room_b"});
}

lt::test::HarnessOptions test_world(lt::VideoMode video = lt::VideoMode::None) {
    journal.clear();
    lt::test::HarnessOptions o;
    o.register_types = register_test_world;
    o.first_room = "room_a";
    o.video = video;
    return o;
}

std::vector<std::string> entries_of(const std::string& tag) {
    std::vector<std::string> out;
    for (const auto& j : journal)
        if (j.rfind(tag + ":", 0) == 0) out.push_back(j.substr(tag.size() + 1));
    return out;
}

TEST(Engine, OneFrameRunsTheEventsInTheDocumentedOrder) {
    lt::test::Harness h(test_world());
    auto* r = h.world().create<recorder>(0, 0);
    r->set_alarm(0, 1);
    h.post({{"id", "ping"}});
    journal.clear();
    h.run_frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:begin@1", "r:alarm0@1", "r:step@1", "r:end@1",
                                                 "r:async:ping@1", "r:draw@1", "r:gui@1"}));
}

TEST(Engine, DerivedHandlersRunTheParentOnlyWhenAsked) {
    lt::test::Harness h(test_world());
    auto* c = h.world().create<child_recorder>(0, 0);
    h.run_frames(1);
    EXPECT_EQ(entries_of("r"), (std::vector<std::string>{"create@0", "child_create@0", "begin@1",
                                                         "child_step@1", "end@1", "draw@1",
                                                         "gui@1"}));
    EXPECT_TRUE(c->is<recorder>());
    EXPECT_EQ(h.world().count<recorder>(), 1) << "lookup by a parent type includes derived types";
    EXPECT_EQ(h.world().count("recorder"), 1);
    EXPECT_EQ(h.world().count<child_recorder>(), 1);
}

TEST(Engine, CreatingAndDestroyingDuringAPassSkipsNothingTwiceAndRunsNothingDead) {
    lt::test::Harness h(test_world());
    h.world().create<spawner>(0, 0);
    auto* v1 = h.world().create<recorder>(0, 0);
    v1->tag = "victim";
    auto* keep = h.world().create<recorder>(0, 0);
    keep->tag = "keep";
    const lt::EntityId victim_id = v1->id();
    h.run_frames(3);
    // The victim still ran frame 2's begin step, then was destroyed during the step pass before
    // its own turn: no step, end step or draw after its destroy event.
    EXPECT_EQ(entries_of("victim"), (std::vector<std::string>{"begin@1", "step@1",
                                                              "end@1", "draw@1", "gui@1",
                                                              "begin@2", "destroy@2"}));
    // The newcomer (tagged after its create event) waits for the next pass: it is not stepped in
    // the pass that made it.
    EXPECT_EQ(entries_of("born"), (std::vector<std::string>{"end@2", "draw@2", "gui@2",
                                                            "begin@3", "step@3", "end@3", "draw@3",
                                                            "gui@3"}));
    EXPECT_EQ(entries_of("keep").size(), 15u);
    EXPECT_EQ(h.world().get(victim_id), nullptr);
    keep->destroy();
    keep->destroy();  // twice is safe
    EXPECT_EQ(entries_of("keep").back(), "destroy@3");
    EXPECT_EQ(entries_of("keep").size(), 16u);
}

TEST(Engine, AlarmsFireOnTheExactFrameWhereverTheyAreSet) {
    lt::test::Harness h(test_world());
    auto* r = h.world().create<recorder>(0, 0);
    r->set_alarm(3, 5);  // set at frame 0: fires in frame 5
    r->set_alarm(4, 1);
    r->set_alarm(5, 0);  // 0 cancels
    EXPECT_EQ(r->alarm(3), 5);
    EXPECT_EQ(r->alarm(5), -1);
    h.run_frames(2);
    EXPECT_EQ(r->alarm(3), 3);
    h.run_frames(4);
    std::vector<std::string> alarms;
    for (const auto& e : entries_of("r"))
        if (e.rfind("alarm", 0) == 0) alarms.push_back(e);
    EXPECT_EQ(alarms, (std::vector<std::string>{"alarm4@1", "alarm3@5"}));
    EXPECT_EQ(r->alarm(3), -1);
}

TEST(Engine, PersistentEntitiesSurviveARoomChangeAndSeeItsEvents) {
    lt::test::Harness h(test_world());
    auto* s = h.world().create<stayer>(0, 0);
    auto* r = h.world().create<recorder>(0, 0);
    const lt::EntityId sid = s->id(), rid = r->id();
    h.world().goto_room("room_b");
    EXPECT_EQ(h.room(), "room_a") << "a change waits for the end of the frame";
    h.run_frames(1);
    EXPECT_EQ(h.room(), "room_b");
    EXPECT_NE(h.world().get(sid), nullptr);
    EXPECT_EQ(h.world().get(rid), nullptr);
    EXPECT_EQ(entries_of("stay").back(), "room_start:room_b@1");
    EXPECT_EQ(entries_of("r").back(), "destroy@1");
}

TEST(Engine, AKeptAliveRoomResumesWithItsEntitiesAndTheirState) {
    lt::test::Harness h(test_world());
    auto* r = h.world().create<recorder>(100, 200);
    r->tag = "kept";
    r->set_alarm(1, 10);
    h.run_frames(2);
    const lt::EntityId id = r->id();
    h.world().set_room_persistent(true);
    h.world().goto_room("room_b");
    h.run_frames(1);
    EXPECT_EQ(h.world().get(id), nullptr) << "a parked entity is out of reach";
    const auto before = entries_of("kept").size();
    h.run_frames(20);
    EXPECT_EQ(entries_of("kept").size(), before) << "a parked entity gets no events";
    h.world().goto_room("room_a");
    h.run_frames(1);
    auto* back = h.world().get<recorder>(id);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->x, 100);
    EXPECT_EQ(entries_of("kept").back(), "room_start:room_a@24");
    EXPECT_GT(back->alarm(1), 0);
}

TEST(Engine, TheTraceNamesEachRoomStartAndEachTypeFirstMadeInIt) {
    lt::test::Harness h(test_world());
    std::vector<std::string> trace;
    h.world().set_trace([&](const std::string& line) { trace.push_back(line); });
    h.world().create<stayer>(0, 0);
    h.world().create<recorder>(0, 0);
    h.world().create<recorder>(0, 0);
    h.world().create<child_recorder>(0, 0);
    h.run_frames(2);
    h.world().goto_room("room_b");
    h.run_frames(1);
    h.world().create<recorder>(0, 0);
    h.world().create<stayer>(0, 0);
    h.world().set_room_persistent(true);
    h.world().goto_room("room_a");
    h.run_frames(1);
    h.world().goto_room("room_b");
    h.run_frames(1);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"frame 0 create stayer", "frame 0 create recorder",
                                        "frame 0 create child_recorder", "frame 3 room room_b",
                                        "frame 3 create recorder", "frame 3 create stayer",
                                        "frame 4 room room_a", "frame 5 room room_b"}));
}

TEST(Engine, AsyncMessagesReachEveryLiveEntityOnce) {
    lt::test::Harness h(test_world());
    for (int i = 0; i < 3; ++i) h.world().create<recorder>(0, 0)->tag = "m" + std::to_string(i);
    h.post({{"id", "a"}});
    h.post({{"id", "b"}});
    h.post("not a map");
    h.run_frames(2);
    for (int i = 0; i < 3; ++i) {
        int seen_a = 0, seen_b = 0, seen_other = 0;
        for (const auto& e : entries_of("m" + std::to_string(i))) {
            seen_a += e == "async:a@1";
            seen_b += e == "async:b@1";
            seen_other += e == "async:?@1";
        }
        EXPECT_EQ(seen_a, 1);
        EXPECT_EQ(seen_b, 1);
        EXPECT_EQ(seen_other, 0) << "a message that is not a map throws in this handler";
    }
    EXPECT_FALSE(h.error_lines().empty()) << "the handler's fault is logged, not fatal";
}

TEST(Engine, StaleIdsNeverReachANewEntity) {
    lt::test::Harness h(test_world());
    auto* a = h.world().create<recorder>(0, 0);
    const lt::EntityId old = a->id();
    a->destroy();
    h.run_frames(1);
    auto* b = h.world().create<recorder>(0, 0);
    EXPECT_EQ(b->id().index, old.index) << "the slot is reused";
    EXPECT_EQ(h.world().get(old), nullptr);
    h.world().perform_user(old, 3);
    EXPECT_EQ(entries_of("r").back(), "create@1");
}

TEST(Engine, OffscreenFramesDrawAndWriteAScreenshot) {
    lt::test::Harness h(test_world(lt::VideoMode::Offscreen));
    const auto file = lt::test::make_temp_dir("lt-shot") / "frame.png";
    ASSERT_TRUE(h.screenshot(file));
    EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
