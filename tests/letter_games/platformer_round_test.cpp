// A platformer round of the letter round played by a child: one who never jumps and still
// finishes on the ground letters, one who climbs to the letter of every pattern, the tutorial
// whose hand jumps onto its item and the one whose jump misses, and the finish whose voice queue
// a hint's line cuts.

#include <gtest/gtest.h>

#include <cmath>

#include "letter_games/platformer/platformer_input.h"
#include "letter_games/platformer/platformer_item.h"
#include "letter_games/props/platformer_letter.h"
#include "letter_games/props/toilet.h"
#include "shell/sound/fsnd.h"
#include "shell/sound/voice_queue.h"
#include "tests/letter_games/platformer_fixtures.h"

namespace lt::test {
namespace {

using State = platformer_character::State;

// A voice line of that name is on.
bool speaking(Harness& h, const std::string& name) {
    for (const fsnd* line : h.all<fsnd>())
        if (line->name == name) return true;
    return false;
}

// The platform a letter or an item stands on.
platformer_platform* platform_under(Harness& h, const Entity& e) {
    for (platformer_platform* p : h.all<platformer_platform>())
        if (std::abs(p->x - e.x) < 1e-6 && std::abs(p->y - 50 - e.y) < 1e-6) return p;
    return nullptr;
}

TEST(PlatformerRound, AChildWhoNeverJumpsFinishesOnTheGroundLetters) {
    Harness h;
    enter_platformer(h, "t", false);
    platformer_control* ctl = platformer_ctl();
    ASSERT_EQ(ctl->current_letter, "t");
    int stage = 0;
    while (stage < platformer_control::max_stages) {
        ASSERT_TRUE(h.run_until([&] { return ctl->stage > stage; }, 2000, "the next letter"));
        ++stage;
        // The next attempt waits for the letter's name.
        EXPECT_EQ(ctl->letter_pick_attempts, 0);
        if (stage < platformer_control::max_stages) {
            ASSERT_TRUE(speaking(h, "gc_en_t"));
            ASSERT_TRUE(h.run_until([&] { return !speaking(h, "gc_en_t"); }, 300, "the name"));
            EXPECT_EQ(ctl->letter_pick_attempts, 1) << "laid when the name has been spoken";
        } else {
            EXPECT_EQ(h.count("voice_queue"), 1);
        }
    }
    // Two patterns pass for each letter, then the ground letter is picked.
    std::vector<std::string> flow;
    for (const auto& r : jumps_reports(h))
        if (!r.empty() && r.front() != "0_hint") flow.push_back(r.front());
    std::vector<std::string> want{"1_enter"};
    for (int n = 1; n <= 3; ++n) {
        want.push_back("2_letter_fail_platform_");
        want.push_back("2_letter_fail_platform_");
        want.push_back("3_letter_number_" + std::to_string(n));
    }
    ASSERT_EQ(flow.size(), want.size());
    for (std::size_t i = 0; i < flow.size(); ++i) {
        EXPECT_TRUE(flow[i].starts_with(want[i])) << i << ": " << flow[i];
        if (flow[i].starts_with("2_letter_fail")) {
            EXPECT_TRUE(flow[i].ends_with("_2") || flow[i].ends_with("_3")) << flow[i];
        }
    }
    EXPECT_GE(jumps_count(h, "0_hint"), 1) << "a missed item arms the hint";

    // No more platforms after the third letter; the cabin stands 500 beyond the right edge and
    // the view stops 150 left of it.
    ASSERT_TRUE(h.run_until([&] { return h.find<toilet>() != nullptr; }, 400, "the toilet"));
    const double right = ctl->camera_right();
    const toilet* t = h.find<toilet>();
    EXPECT_NEAR(t->x, right + 500 - 0.75, 1e-9);
    for (const platformer_letter* l : h.all<platformer_letter>()) EXPECT_TRUE(l->collected);
    const int platforms = h.count("platformer_platform");
    ASSERT_TRUE(h.run_until(
        [&] {
            const platformer_character* r = platformer_runner();
            return r && r->state == State::wc_idle;
        },
        600, "the runner in the cabin"));
    EXPECT_LE(h.count("platformer_platform"), platforms);
    ASSERT_TRUE(h.run_until([&] { return t->door_animation() == toilet::anim_closing; }, 120,
                            "the door"));
    const camera_control* cam = h.find<camera_control>();
    EXPECT_NEAR(cam->x, t->x - 150, 1);
    EXPECT_EQ(jumps_count(h, "4_finish"), 1);

    ASSERT_TRUE(run_until_settled(h, "rm_game_tracing", 600));
    EXPECT_EQ(g().current_letter, "i");
    EXPECT_EQ(read_map(h.save_dir(), "progress.map")["t"], 1);
    const auto reports = jumps_reports(h);
    EXPECT_EQ(reports[reports.size() - 2], (std::vector<std::string>{"100_exit_success"}));
    EXPECT_EQ(reports.back(), (std::vector<std::string>{"102_exit"}));
    for (const JumpsReport& r : jumps_events(h))
        EXPECT_EQ(r.group, "letter_t") << r.values.front() << ": the round's letter, to the end";
    EXPECT_TRUE(h.error_lines().empty());
}

TEST(PlatformerRound, EveryPatternsLetterIsReachedByClimbingOneFloorAJump) {
    Harness h;
    enter_platformer(h, "a", false);
    platformer_control* ctl = platformer_ctl();
    Jumper child{h};
    for (int pattern = 0; pattern < static_cast<int>(platform_patterns().size()); ++pattern) {
        SCOPED_TRACE("pattern " + std::to_string(pattern + 1));
        // A bare stretch with the runner on the ground, then this pattern alone (once the last
        // letter's name, which lays the next attempt, has been spoken).
        ASSERT_TRUE(h.run_until([&] { return h.count("fsnd") == 0; }, 300, "silence"));
        for (auto* p : h.all<platformer_platform>()) p->destroy();
        for (auto* l : h.all<platformer_letter>()) l->destroy();
        for (auto* i : h.all<platformer_item>()) i->destroy();
        ASSERT_TRUE(h.run_until(
            [&] {
                const platformer_character* r = platformer_runner();
                return r->state == State::run && r->y == r->ground_line;
            },
            300, "the runner on the ground"));
        ctl->stage = 0;
        ctl->letter_pick_attempts = 0;
        ctl->pattern_bag = {pattern};
        const int fails = jumps_count(h, "2_letter_fail");
        h.world().perform(ctl, Event::user(platformer_control::ev_next_attempt));
        const platformer_letter* letter = h.find<platformer_letter>();
        ASSERT_NE(letter, nullptr);
        const platformer_platform* under = platform_under(h, *letter);
        ASSERT_NE(under, nullptr);
        const int floor = under->my_floor;
        for (int i = 0; i < 600 && ctl->stage == 0 && jumps_count(h, "2_letter_fail") == fails;
             ++i)
            child.play();
        EXPECT_EQ(ctl->stage, 1) << "the letter on floor " << floor;
        EXPECT_EQ(jumps_count(h, "2_letter_fail"), fails);
    }
    EXPECT_TRUE(h.error_lines().empty());
}

TEST(PlatformerRound, TheTutorialsHandJumpsOntoItsItemAndThenTheChildPlays) {
    Harness h;
    enter_platformer(h, "a", true);
    platformer_control* ctl = platformer_ctl();
    platformer_character* r = platformer_runner();
    ASSERT_TRUE(ctl->tutorial);
    EXPECT_TRUE(r->tutorial_check);
    // One item platform and nothing else; taps do nothing.
    EXPECT_EQ(h.count("platformer_platform"), 1);
    EXPECT_EQ(h.count("platformer_letter"), 0);
    for (int i = 0; i < 4; ++i) {
        tap_screen(h);
        EXPECT_EQ(r->state, State::run);
    }
    ASSERT_TRUE(h.run_until([&] { return h.count("help_hand") == 1; }, 300, "the hand"));
    EXPECT_TRUE(speaking(h, "g_platformer_2"));
    EXPECT_EQ(jumps_count(h, "0_hint"), 1);
    EXPECT_FALSE(r->tutorial_check);
    ASSERT_TRUE(h.run_until([&] { return r->state == State::jump; }, 60, "the hand's jump"));
    ASSERT_TRUE(h.run_until([&] { return !ctl->tutorial; }, 120, "the item picked"));
    EXPECT_EQ(read_map(h.save_dir(), "setting.map")["tutor_platformer"], 0);
    EXPECT_TRUE(h.find<platformer_input>()->mt_enable);
    EXPECT_GT(h.count("platformer_platform"), 1) << "the first pattern";
    EXPECT_EQ(h.count("platformer_letter"), 1);
    ASSERT_TRUE(h.run_until([&] { return r->state == State::run; }, 60, "the landing"));
    tap_screen(h);
    EXPECT_EQ(r->state, State::jump) << "now a tap jumps";
    EXPECT_TRUE(h.error_lines().empty());
}

TEST(PlatformerRound, ATutorialWhoseJumpMissesStillEndsAndTheRoundWithIt) {
    Harness h;
    enter_platformer(h, "a", true);
    platformer_control* ctl = platformer_ctl();
    // The demonstration's platform stands two floors up, out of the hand's jump's reach.
    platformer_platform* p = h.find<platformer_platform>();
    platformer_item* item = h.find<platformer_item>();
    p->y = ctl->platform_y[2];
    item->y = p->y - 50;
    const EntityId demo_item = item->id();
    // The child taps all along; until the hand comes no tap jumps.
    bool hand_seen = false;
    for (int i = 0; i < 700 && ctl->tutorial; ++i) {
        hand_seen = hand_seen || h.count("help_hand") > 0;
        if (i % 15 == 0) {
            tap_screen(h);
            if (!hand_seen) {
                EXPECT_EQ(platformer_runner()->state, State::run) << "frame " << i;
            }
        } else {
            h.run_frames(1);
        }
    }
    EXPECT_TRUE(hand_seen);
    ASSERT_FALSE(ctl->tutorial) << "the tutorial's end";
    EXPECT_EQ(h.world().get(demo_item), nullptr) << "the item scrolled away unpicked";
    EXPECT_TRUE(h.find<platformer_input>()->mt_enable);
    EXPECT_FALSE(platformer_runner()->tutorial_check);
    EXPECT_EQ(read_map(h.save_dir(), "setting.map")["tutor_platformer"], 1)
        << "still due: it shows again next time";
    EXPECT_EQ(h.count("platformer_letter"), 1) << "the first pattern";

    // A child whose every jump lands on the ground: taps only with no platform near ahead.
    auto clear_ahead = [&] {
        const platformer_character* r = platformer_runner();
        if (!r || r->state != State::run || r->current_platform) return false;
        for (const platformer_platform* q : h.all<platformer_platform>())
            if (q->bbox().right > r->x - 50 && q->bbox().left < r->x + 450) return false;
        return true;
    };
    for (int i = 0; i < 8000 && h.room() == "rm_game_platformer"; ++i) {
        if (i % 20 == 0 && clear_ahead())
            tap_screen(h);
        else
            h.run_frames(1);
    }
    ASSERT_TRUE(run_until_settled(h, "rm_game_tracing", 600));
    EXPECT_EQ(g().current_letter, "s");
    EXPECT_TRUE(h.error_lines().empty());
}

TEST(PlatformerRound, TheFinishGoesOnWhenAHintsLineCutsItsVoiceQueue) {
    for (bool cut : {false, true}) {
        SCOPED_TRACE(cut ? "cut" : "whole");
        Harness h;
        enter_platformer(h, "p", false);
        platformer_control* ctl = platformer_ctl();
        ctl->stage = 2;  // the last letter to go
        ASSERT_TRUE(h.run_until([&] { return ctl->stage == 3; }, 2000, "the third letter"));
        ASSERT_EQ(h.count("voice_queue"), 1);
        if (cut) {
            h.run_frames(20);
            snd_lfplay("g_platformer_2");  // as the hint says it
        }
        ASSERT_TRUE(h.run_until([&] { return h.find<toilet>() != nullptr; }, 400, "the toilet"));
        EXPECT_EQ(h.count("voice_queue"), 0);
        ASSERT_TRUE(run_until_settled(h, "rm_game_tracing", 900));
        EXPECT_EQ(g().current_letter, "n");
        EXPECT_TRUE(h.error_lines().empty());
    }
}

}  // namespace
}  // namespace lt::test
