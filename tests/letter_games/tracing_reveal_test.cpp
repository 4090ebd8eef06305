// The reveal under the character, drawn for real on offscreen render targets: a target lost
// mid-stroke is made again from the samples already passed and shows the same picture; and
// pictures of letters mid-trace and at the close-up for a person to look at.

#include <gtest/gtest.h>

#include <filesystem>

#include "letter_games/tracing/stroke_tables.h"
#include "letter_games/tracing/tracing_element.h"
#include "tests/harness/shots.h"
#include "tests/letter_games/tracing_fixtures.h"

namespace lt::test {
namespace {

HarnessOptions offscreen() {
    HarnessOptions o;
    o.video = VideoMode::Offscreen;
    return o;
}

// Pixels whose channels differ by more than a rounding step.
int differing_pixels(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int out = 0;
    for (std::size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
        for (std::size_t k = 0; k < 4; ++k)
            if (std::abs(a[i + k] - b[i + k]) > 8) {
                ++out;
                break;
            }
    return out;
}

int shown_pixels(const std::vector<std::uint8_t>& rgba) {
    int out = 0;
    for (std::size_t i = 3; i < rgba.size(); i += 4) out += rgba[i] > 128;
    return out;
}

TEST(TracingReveal, ATargetLostMidStrokeShowsTheSameRevealedStrokeWhenMadeAgain) {
    Harness h(offscreen());
    enter_tracing(h, "b", false);
    ASSERT_TRUE(wait_for_stroke(h, 1));
    Finger finger{h};
    ASSERT_TRUE(finger.trace(0.6));
    finger.lift();
    h.run_frames(3);
    const tracing_element* part = tracing_element_at(0);
    ASSERT_NE(part, nullptr);
    Gfx& gfx = h.engine().gfx();
    ASSERT_TRUE(gfx.target_exists(part->surf));
    const auto before = gfx.read_target(part->surf);
    const int shown = shown_pixels(before);
    ASSERT_GT(shown, 2000) << "the passed half of the stroke shows";

    gfx.lose_targets();
    h.run_frames(2);
    ASSERT_TRUE(gfx.target_exists(part->surf));
    const auto after = gfx.read_target(part->surf);
    EXPECT_LT(differing_pixels(before, after), shown / 100);
    EXPECT_NEAR(shown_pixels(after), shown, shown / 100.0);
    EXPECT_TRUE(h.error_lines().empty());
}

class TracingPictures : public testing::TestWithParam<std::string> {};

TEST_P(TracingPictures, MidTraceAndCloseUp) {
    const std::string letter = GetParam();
    Harness h(offscreen());
    enter_tracing(h, letter, false);
    ASSERT_TRUE(wait_for_stroke(h, 1));
    Finger finger{h};
    ASSERT_TRUE(finger.trace(0.5));
    EXPECT_TRUE(h.screenshot(shots_dir("LT_TRACING_SHOTS") / ("tracing_" + letter + "_mid.png")));
    ASSERT_TRUE(finger.trace());
    finger.lift();
    const int strokes = static_cast<int>(letter_strokes(letter)->strokes.size());
    for (int n = 2; n <= strokes; ++n) {
        ASSERT_TRUE(wait_for_stroke(h, n));
        Finger next{h};
        ASSERT_TRUE(next.trace());
        next.lift();
    }
    ASSERT_TRUE(h.run_until(
        [&] {
            const auto* c = h.find<tracing_character>();
            return c && c->depth == -30 && c->y < 420;
        },
        1500, "the close-up"));
    h.run_frames(20);
    EXPECT_TRUE(h.screenshot(shots_dir("LT_TRACING_SHOTS") / ("tracing_" + letter + "_close_up.png")));
}

INSTANTIATE_TEST_SUITE_P(Letters, TracingPictures, testing::Values("a", "g", "s"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace lt::test
