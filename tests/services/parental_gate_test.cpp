// The parental gate and the outbound links: the gate in front of the settings dialog and the
// legal pages (every way of failing it, the one way of passing it, its report), its questions
// from the game's seeded generator, and the rate, feedback and review actions.

#include <gtest/gtest.h>

#include <set>

#include "platform/runtime/engine.h"
#include "services/links/btn_legal.h"
#include "services/links/links.h"
#include "services/parental_gate/cap_btn.h"
#include "services/parental_gate/captcha_dlg.h"
#include "shell/hooks.h"
#include "tests/services/services_fixtures.h"

namespace lt::test {
namespace {

// The dialogs opened by name, as "name" or "name now".
struct DialogLog {
    std::vector<std::string> opened;
    // The hook is replaced, not chained, so no real dialog is built while a log is installed. The
    // lambda keeps this object's address, so the log must stay where it is, uncopied, for as long
    // as a dialog can be opened.
    DialogLog() {
        hooks().ins_dlg = [this](const std::string& name, bool now) {
            opened.push_back(name + (now ? " now" : ""));
        };
    }
};

// Looks the type up by its registered name, so only the base Entity fields are available to the
// caller. Returns null when the room holds none.
Entity* first_of(Harness& h, const std::string& type) {
    auto all = h.world().all(type);
    return all.empty() ? nullptr : all.front();
}

// Taps an entity where it stands and waits for the gate.
captcha_dlg* tap_for_gate(Harness& h, const Entity& e) {
    h.tap(e.x, e.y);
    h.run_until([&] { return h.count("captcha_dlg") == 1; }, 30, "the gate");
    return h.find<captcha_dlg>();
}

// Comparing the match with `right` serves both searches: with num3 at 7, true returns the button
// showing 7 and false the first button showing anything else. The gate must be open, because num3
// is read from it.
capBtn* answer_button(Harness& h, bool right) {
    const captcha_dlg* gate = h.find<captcha_dlg>();
    for (capBtn* b : h.all<capBtn>())
        if ((b->num == gate->num3) == right) return b;
    return nullptr;
}

// Counts by type over the whole room, so a close button belonging to something else would fail
// this check too.
void expect_gate_gone(Harness& h) {
    EXPECT_EQ(h.count("captcha_dlg"), 0);
    EXPECT_EQ(h.count("capBtn"), 0);
    EXPECT_EQ(h.count("screen_locker"), 0);
    EXPECT_EQ(h.count("btn_close"), 0);
}

// The gate's own report lines ("settings" "captcha" ...) sent from `from` on.
std::vector<std::string> captcha_reports(Harness& h, std::size_t from) {
    std::vector<std::string> out;
    // The menu's exit line carries main_menu_all_sessions, which this text does not match, so
    // tests that care about it search the sent lines themselves.
    for (const std::string& line : sent_lines(h.engine(), from))
        if (line.find("settings_all_sessions") != std::string::npos) out.push_back(line);
    return out;
}

// For "enter" this gives other {"inst_1.4.10+settings_all_sessions":{"captcha":{"enter":"2"}}}.
// The lines are compared whole, so a change to the version or key order in the report must be made
// here as well.
std::string captcha_report(const std::string& result) {
    return R"(other {"inst_1.4.10+settings_all_sessions":{"captcha":{")" + result + R"(":"2"}}})";
}

enum class Failure { WrongAnswer, CloseButton, TapOutside, BackKey };

TEST(ParentalGate, EveryFailureClosesTheGateWithoutOpeningSettings) {
    // A wrong answer reports "0" and the three ways of dismissing the gate report "-1"; the
    // passing test expects "1".
    const struct {
        Failure how;
        const char* result;
    } cases[] = {{Failure::WrongAnswer, "0"},
                 {Failure::CloseButton, "-1"},
                 {Failure::TapOutside, "-1"},
                 {Failure::BackKey, "-1"}};
    for (const auto& c : cases) {
        // Three cases share the result "-1", so the enum's number is added to tell them apart in a
        // failure message.
        SCOPED_TRACE(c.result + std::string(" ") + std::to_string(static_cast<int>(c.how)));
        // Each case launches its own game, so entities and reports from one way of failing cannot
        // satisfy the next.
        auto h = launch_in_menu(2);
        DialogLog dialogs;
        // Taken before the tap, so the "enter" report falls inside the range checked at the end.
        const std::size_t mark = sent_count(h->engine());
        captcha_dlg* gate = tap_for_gate(*h, *first_of(*h, "menu_btn_settings"));
        ASSERT_NE(gate, nullptr);
        EXPECT_EQ(h->count("capBtn"), 4);
        // Taken with the gate already open, so the lines from here on are the outcome alone.
        // Exactly one is expected; a second would mean the menu also reported an exit.
        const std::size_t opened = sent_count(h->engine());
        switch (c.how) {
            case Failure::WrongAnswer: {
                const capBtn* wrong = answer_button(*h, false);
                h->tap(wrong->x, wrong->y);
                break;
            }
            case Failure::CloseButton: {
                const Entity* close = first_of(*h, "btn_close");
                h->tap(close->x, close->y);
                break;
            }
            case Failure::TapOutside:
                // A point near the bottom of the screen, outside the gate's box.
                h->tap(512, 540);
                break;
            case Failure::BackKey:
                h->back();
                break;
        }
        h->run_frames(20);
        expect_gate_gone(*h);
        EXPECT_TRUE(dialogs.opened.empty());
        EXPECT_TRUE(h->engine().device().opened_urls().empty());
        // The whole list is compared, so a missing, repeated or reordered report fails.
        EXPECT_EQ(captcha_reports(*h, mark),
                  (std::vector<std::string>{captcha_report("enter"), captcha_report(c.result)}));
        EXPECT_EQ(sent_lines(h->engine(), opened).size(), 1u) << "no exit report";
        // The back key must be used up by the gate and not also leave the menu.
        EXPECT_EQ(h->room(), "rm_menu");
    }
}

TEST(ParentalGate, TheRightAnswerOpensSettingsExactlyOnce) {
    auto h = launch_in_menu(2);
    DialogLog dialogs;
    const std::size_t mark = sent_count(h->engine());
    ASSERT_NE(tap_for_gate(*h, *first_of(*h, "menu_btn_settings")), nullptr);
    const capBtn* right = answer_button(*h, true);
    h->tap(right->x, right->y);
    h->run_frames(30);
    expect_gate_gone(*h);
    // Comparing the full list is what proves "exactly once"; the " now" suffix shows the dialog
    // was asked for immediately.
    EXPECT_EQ(dialogs.opened, std::vector<std::string>{"settings2 now"});
    EXPECT_EQ(captcha_reports(*h, mark),
              (std::vector<std::string>{captcha_report("enter"), captcha_report("1")}));
    // The exit report is searched for anywhere after the mark, since its place among the gate's
    // own reports is not fixed by this test.
    const auto lines = sent_lines(h->engine(), mark);
    EXPECT_NE(
        std::find(lines.begin(), lines.end(),
                  R"(other {"inst_1.4.10+main_menu_all_sessions":{"exit":{"settings":"2"}}})"),
        lines.end());
}

TEST(ParentalGate, APressInsideTheBoxOrASecondTapDoesNotAnswer) {
    auto h = launch_in_menu(2);
    DialogLog dialogs;
    captcha_dlg* gate = tap_for_gate(*h, *first_of(*h, "menu_btn_settings"));
    ASSERT_NE(gate, nullptr);
    h->tap(gate->x, gate->y - 150);  // on the box, above the question
    h->run_frames(20);
    // Unlike a tap outside, a press on the box leaves the gate open, and the same gate is then
    // used for the two answers.
    EXPECT_EQ(h->count("captcha_dlg"), 1);
    // Two answers in a row: the first (wrong) closes the gate; the second never lands.
    const capBtn* wrong = answer_button(*h, false);
    // Both buttons are picked while the gate is open, because answer_button needs its num3.
    const capBtn* right = answer_button(*h, true);
    h->tap(wrong->x, wrong->y);
    h->tap(right->x, right->y);
    h->run_frames(30);
    expect_gate_gone(*h);
    EXPECT_TRUE(dialogs.opened.empty());
}

TEST(ParentalGate, TheLegalLinksAskTheGateWhenTheirScreenSaysSo) {
    auto h = launch_in_menu(2);
    DialogLog dialogs;
    // A reference to the device's own list, so later checks see new pages without fetching it
    // again.
    const auto& urls = h->engine().device().opened_urls();
    // Below the menu's promo icon, which hangs from the top edge at the left.
    auto* privacy_button = h->world().create<btn_privacy>(300, 260, -10);
    // This flag sends the button through the gate; the terms button below leaves it alone and
    // opens its page directly.
    privacy_button->first_enter = true;
    ASSERT_NE(tap_for_gate(*h, *privacy_button), nullptr);
    const capBtn* wrong = answer_button(*h, false);
    h->tap(wrong->x, wrong->y);
    h->run_frames(20);
    expect_gate_gone(*h);
    EXPECT_TRUE(urls.empty()) << "a wrong answer opens no page";

    // The same button is tapped again to show that a failed gate does not use it up.
    ASSERT_NE(tap_for_gate(*h, *privacy_button), nullptr);
    const capBtn* right = answer_button(*h, true);
    h->tap(right->x, right->y);
    h->run_frames(20);
    EXPECT_EQ(urls, std::vector<std::string>{privacy_link()});

    // Without the gate the page opens at once; offline the "no_inet" dialog opens instead.
    auto* terms_button = h->world().create<btn_terms>(300, 360, -10);
    h->tap(terms_button->x, terms_button->y);
    h->run_frames(20);
    EXPECT_EQ(h->count("captcha_dlg"), 0);
    EXPECT_EQ(urls, (std::vector<std::string>{privacy_link(), terms_link()}));
    // The privacy button still has first_enter set, yet no gate is expected for it offline: the
    // connection is checked before the question is asked.
    h->engine().device().set_online(false);
    for (const btn_legal* b :
         {static_cast<btn_legal*>(terms_button), static_cast<btn_legal*>(privacy_button)}) {
        h->tap(b->x, b->y);
        h->run_frames(20);
    }
    EXPECT_EQ(h->count("captcha_dlg"), 0);
    EXPECT_EQ(urls.size(), 2u);
    EXPECT_EQ(dialogs.opened, (std::vector<std::string>{"no_inet", "no_inet"}));
    EXPECT_TRUE(h->error_lines().empty());
}

// The questions of `n` gates opened one after another, and where the right answer lay.
struct Questions {
    std::vector<std::string> tasks;
    std::set<int> right_slots;
};

Questions ask(Harness& h, int n) {
    Questions q;
    for (int i = 0; i < n; ++i) {
        // The gate is opened directly, with no entity behind it to receive the result.
        captcha(no_entity, btn_gate_event);
        const captcha_dlg* gate = h.find<captcha_dlg>();
        EXPECT_GE(gate->num1, 0);
        // With both numbers at least 0 and their sum at most 10, a question such as "3 + 4 = ?" is
        // valid with num3 at 7.
        EXPECT_LE(gate->num1 + gate->num2, 10);
        EXPECT_GE(gate->num2, 0);
        EXPECT_EQ(gate->num3, gate->num1 + gate->num2);
        EXPECT_EQ(gate->task_string,
                  std::to_string(gate->num1) + " + " + std::to_string(gate->num2) + " = ?");
        std::set<int> values;
        // Counts buttons in the order the harness returns them; it is an index, not a screen
        // position.
        int slot = 0;
        for (const capBtn* b : h.all<capBtn>()) {
            EXPECT_GE(b->num, 0);
            EXPECT_LE(b->num, 10);
            values.insert(b->num);
            if (b->num == gate->num3) q.right_slots.insert(slot);
            ++slot;
        }
        // Four different values among the buttons mean no answer appears twice, so exactly one
        // button can be right.
        EXPECT_EQ(values.size(), 4u) << gate->task_string;
        EXPECT_EQ(values.count(gate->num3), 1u);
        q.tasks.push_back(gate->task_string);
        // The gate is closed by the fail event and given a frame to go, so the next round's lookup
        // finds the new gate and not this one.
        h.world().perform(h.find<captcha_dlg>(), Event::user(captcha_fail_event));
        h.run_frames(1);
    }
    return q;
}

TEST(ParentalGate, QuestionsComeFromTheSeededGenerator) {
    // A new harness per call starts the generator again from the seed, which the repeat comparison
    // depends on.
    auto run = [](std::uint64_t seed) {
        HarnessOptions o;
        o.seed = seed;
        Harness h(o);
        run_until_settled(h, "rm_menu");
        return ask(h, 40);
    };
    const Questions first = run(7);
    // There are 66 possible questions with a sum up to 10, so 15 different ones in 40 draws is a
    // loose bound that still catches a generator that is stuck.
    EXPECT_GE(std::set<std::string>(first.tasks.begin(), first.tasks.end()).size(), 15u);
    EXPECT_EQ(first.right_slots.size(), 4u) << "the right answer moves between the buttons";
    EXPECT_EQ(run(7).tasks, first.tasks) << "the same seed asks the same questions";
    // Without this, a generator that ignored the seed would pass the repeat check.
    EXPECT_NE(run(8).tasks, first.tasks);
}

TEST(Links, RateAndFeedbackOpenTheirLinkAndMarkRated) {
    Harness h;
    run_until_settled(h, "rm_menu");
    const auto& urls = h.engine().device().opened_urls();
    rate();
    EXPECT_EQ(urls.back(), "market://details?id=com.lettertrail.abc");
    // Read back from the save directory, so the rated mark must already have been written to disk
    // when rate() returns.
    EXPECT_EQ(read_map(h.save_dir(), "setting.map")["rate"], 1);
    feedback();
    EXPECT_EQ(urls.back(), mail_link());
    // rfind with position 0 can match only at the start, so this is a "begins with" test.
    EXPECT_EQ(mail_link().rfind("mailto:", 0), 0u);
    privacy();
    terms();
    EXPECT_TRUE(h.logged("PRIVACY"));
    EXPECT_TRUE(h.logged("TERMS"));
    // One page for each of the four calls: rate, feedback, privacy and terms.
    EXPECT_EQ(urls.size(), 4u);
}

TEST(Links, ShowRateusAsksTheSystemOnPhonesAndTheDialogElsewhere) {
    for (Os os : {Os::Desktop, Os::Android, Os::Ios}) {
        SCOPED_TRACE(os_name(os));
        HarnessOptions o;
        o.os = os;
        o.goto_room = "rm_menu";
        Harness h(o);
        run_until_settled(h, "rm_menu");
        // Installed after the menu has settled, so dialogs opened during start-up are not counted.
        DialogLog dialogs;
        show_rateus();
        // Android and iOS expect one system review request and no dialog; the desktop expects no
        // request and a single "rate_us" dialog.
        const bool phone = os != Os::Desktop;
        EXPECT_EQ(h.engine().device().review_requests(), phone ? 1 : 0);
        EXPECT_EQ(dialogs.opened,
                  phone ? std::vector<std::string>{} : std::vector<std::string>{"rate_us"});
    }
}

}  // namespace
}  // namespace lt::test
