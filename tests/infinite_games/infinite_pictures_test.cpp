// Pictures of the assemble game and the bath at the three screen shapes, drawn for real offscreen,
// for a person to look at: a word half assembled and the character hopping over it; the bath with
// its bubbles, the soap filling and the finale. The soap's fill is checked on its render target.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "infinite_games/assemble/assemble_character.h"
#include "infinite_games/assemble/assemble_control.h"
#include "infinite_games/assemble/assemble_letter.h"
#include "infinite_games/assemble/assemble_letter_empty.h"
#include "infinite_games/bath/bath_bubble.h"
#include "infinite_games/bath/bath_character.h"
#include "infinite_games/bath/bath_controller.h"
#include "infinite_games/bath/bath_soap.h"
#include "platform/skeleton/skeleton.h"
#include "tests/harness/shots.h"
#include "tests/infinite_games/infinite_fixtures.h"

namespace lt::test {
namespace {

class Pictures : public testing::TestWithParam<ScreenShape> {
protected:
    static HarnessOptions offscreen() {
        HarnessOptions o;
        o.video = VideoMode::Offscreen;
        o.width = GetParam().width;
        o.height = GetParam().height;
        return o;
    }
    std::filesystem::path shot(const std::string& what) const {
        return shots_dir("LT_INFINITE_SHOTS") / (what + "_" + GetParam().name + ".png");
    }
};

TEST_P(Pictures, AssembleAWordAndTheHops) {
    Harness h(offscreen());
    enter_game(h, "rm_game_assemble", "tutor_assemble", false);
    ASSERT_TRUE(h.run_until([&] { return h.count("assemble_letter") > 0; }, 200, "the letters"));
    h.run_frames(15);
    const std::string word = assemble_ctl()->current_word;
    // All but the last letter into their slots.
    for (int i = 0; i + 1 < static_cast<int>(word.size()); ++i) {
        const assemble_letter_empty* slot = nullptr;
        for (const assemble_letter_empty* s : h.all<assemble_letter_empty>())
            if (s->position == i) slot = s;
        const assemble_letter* letter = nullptr;
        for (const assemble_letter* l : h.all<assemble_letter>())
            if (!l->hit && l->my_letter == word[static_cast<std::size_t>(i)]) letter = l;
        ASSERT_TRUE(slot && letter);
        drag(h, letter->x, letter->y, slot->x, slot->y);
        h.run_frames(20);
    }
    EXPECT_TRUE(h.screenshot(shot("assemble_word")));
    for (const assemble_letter* l : h.all<assemble_letter>())
        if (!l->hit)
            drag(h, l->x, l->y, h.all<assemble_letter_empty>().back()->x,
                 h.all<assemble_letter_empty>().back()->y);
    ASSERT_TRUE(h.run_until(
        [&] {
            return h.find<assemble_character>()->state ==
                   assemble_character::State::jump_over_letters;
        },
        900, "the hops"));
    h.run_frames(8);
    EXPECT_TRUE(h.screenshot(shot("assemble_hops")));
}

TEST_P(Pictures, BathBubblesTheFillingSoapAndTheFinale) {
    Harness h(offscreen());
    enter_game(h, "rm_game_bath", "tutor_bath", false);
    h.run_frames(240);
    EXPECT_TRUE(h.screenshot(shot("bath_bubbles")));
    while (bath_ctl()->soap_counter < 2) {
        // The next letter carries the round's letter: fewer frames drawn to wait for it.
        bath_ctl()->letters_counter = std::max(bath_ctl()->letters_counter, 3);
        for (bath_bubble* b : h.all<bath_bubble>()) {
            const std::string a = b->skeleton() ? b->skeleton()->animation() : "";
            if (b->carries_target() && a == "idle_2" && b->y > g().view_y + 40) {
                h.tap(b->x, b->y);
                break;
            }
        }
        h.run_frames(1);
        ASSERT_LT(h.frame(), 6000u);
    }
    h.run_frames(12);
    EXPECT_TRUE(h.screenshot(shot("bath_foam")));
    ASSERT_TRUE(h.run_until([&] { return h.find<bath_soap>()->current_progress == 2; }, 300,
                            "the soap two thirds full"));
    h.run_frames(40);
    // Two thirds of the letter's height show the soap on the target, the top third is clear.
    const bath_soap* soap = h.find<bath_soap>();
    const auto rgba = h.engine().gfx().read_target(soap->surf);
    auto row_shown = [&](int y) {
        int n = 0;
        for (int x = 0; x < soap->surf_w; ++x) n += rgba[(y * soap->surf_w + x) * 4 + 3] > 128;
        return n;
    };
    EXPECT_GT(row_shown(150), 10) << "filled low down";
    EXPECT_EQ(row_shown(40), 0) << "empty at the top";
    EXPECT_TRUE(h.screenshot(shot("bath_soap")));
    // The finale, as the last foam of the third letter would bring it.
    h.world().get<bath_character>(bath_ctl()->character)->set_alarm(2, 1);
    h.run_frames(60);
    EXPECT_TRUE(h.screenshot(shot("bath_finale")));
}

INSTANTIATE_TEST_SUITE_P(Shapes, Pictures,
                         testing::ValuesIn(screen_shapes), screen_shape_name);

}  // namespace
}  // namespace lt::test
