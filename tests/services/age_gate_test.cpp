// The age gate as a grown-up meets it: the ad SDK asks for the age, the next menu entry opens the
// gate, the year wheel scrolls with inertia and always comes to rest on a whole row, OK and
// Confirm hand the age to the SDK and report it, Cancel keeps what was chosen, the gate comes at
// most once a run, and the SDK's consent value is reported once per install.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "platform/device/ad_service.h"
#include "platform/text/text_layout.h"
#include "platform/text/text_render.h"
#include "services/age_gate/age_gate_texts.h"
#include "services/age_gate/age_input_btn.h"
#include "services/age_gate/age_input_confirm.h"
#include "services/age_gate/age_input_controller.h"
#include "services/age_gate/age_input_link.h"
#include "services/age_gate/age_input_list.h"
#include "services/age_gate/age_input_window.h"
#include "services/age_gate/age_wheel.h"
#include "services/links/links.h"
#include "shell/rooms/room_change.h"
#include "shell/sound/music_track.h"
#include "tests/services/services_fixtures.h"

namespace lt::test {
namespace {

using Lines = std::vector<std::string>;

AdService& sdk(Harness& h) {
    return h.engine().service<AdService>();
}

// The "ads_counter" reports about the gate and the consent, from entry `from` on.
Lines gate_reports(Harness& h, std::size_t from = 0) {
    Lines out;
    for (const std::string& line : sent_lines(h.engine(), from))
        if (line.find("age_gate") != std::string::npos || line.find("consent") != std::string::npos)
            out.push_back(line);
    return out;
}

// A run settled in the menu, where the SDK then asks for the age and the child goes to the menu
// again (through the letter map): the gate opens instead.
std::unique_ptr<Harness> gate_from_menu() {
    auto h = launch_in_menu(2);
    sdk(*h).ask_age_at(h->frame() + 5);
    h->run_frames(6);
    EXPECT_EQ(g().show_age_window, 1);
    room_goto_ext("rm_menu_map");
    run_until_settled(*h, "rm_menu_map");
    room_goto_ext("rm_menu");
    EXPECT_TRUE(h->run_until([&] { return h->room() == rm_age_input; }, 120, "the gate"));
    h->run_frames(2);
    return h;
}

age_input_window* window(Harness& h) {
    return h.find<age_input_window>();
}
age_input_list* wheel(Harness& h) {
    return h.find<age_input_list>();
}

age_input_btn* wheel_button(Harness& h, int type) {
    for (age_input_btn* b : h.all<age_input_btn>())
        if (b->btn_type == type) return b;
    return nullptr;
}

// Taps the year in the window: the wheel opens.
void open_wheel(Harness& h) {
    h.tap(512, 287);
    ASSERT_NE(wheel(h), nullptr);
    h.run_frames(5);  // its buttons take touches now
}

void wait_still(Harness& h) {
    h.run_until([&] { return !wheel(h)->wheel.moving(); }, 200, "the wheel to stop");
}

// Taps the wheel `dy` units from its centre and waits for it to stop.
void tap_wheel(Harness& h, double dy) {
    h.tap(512, 287 + dy);
    wait_still(h);
}

void press_button(Harness& h, int type) {
    age_input_btn* b = wheel_button(h, type);
    ASSERT_NE(b, nullptr);
    h.tap(b->x + (type == age_btn_ok ? 40 : -40), b->y);
}

void confirm(Harness& h) {
    auto* c = h.find<age_input_confirm>();
    ASSERT_NE(c, nullptr);
    h.tap(c->x, c->y);
    h.run_frames(10);  // the press animation, then the click
}

// Drags a finger on the wheel from `y0` to `y1` in `frames` frames and lets go there.
void fling(Harness& h, double y0, double y1, int frames) {
    h.touch_down(0, 512, y0);
    h.run_frames(1);
    for (int i = 1; i <= frames; ++i) {
        h.touch_move(0, 512, y0 + (y1 - y0) * i / frames);
        h.run_frames(1);
    }
    h.touch_up(0);
    h.run_frames(1);
}

bool on_a_row(double offset) {
    return std::abs(offset - std::round(offset / age_wheel_pitch) * age_wheel_pitch) < 1e-6;
}

TEST(AgeGate, TheSdkAsksAndTheNextMenuEntryOpensTheGateWithAudioPaused) {
    auto h = gate_from_menu();
    EXPECT_EQ(g().show_age_window, 2);
    EXPECT_EQ(h->count("menu_control"), 0) << "the menu is not built on the way";
    auto* w = window(*h);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->start);
    EXPECT_EQ(h->count("age_input_confirm") + h->count("age_input_link"), 2);
    EXPECT_TRUE(h->logged("AGE WINDOW"));
    EXPECT_EQ(gate_reports(*h), Lines{R"(ads_counter {"age_gate":"age_request"})"});
    EXPECT_TRUE(music_paused(g().cur_music)) << "the room's music too";

    // The gate takes no back key; only Confirm leaves it.
    h->back();
    h->run_frames(5);
    EXPECT_EQ(h->room(), rm_age_input);
}

TEST(AgeGate, OkAndConfirmHandTheAgeToTheSdkAndTheMenuFollows) {
    struct Case {
        const char* name;
        double tap;  // where the wheel is tapped, from its centre
        int age;
        const char* adult;
    };
    for (const Case& c : {Case{"one row down", 60, 14, "1"}, Case{"one row up", -90, 13, "0"}}) {
        SCOPED_TRACE(c.name);
        auto h = gate_from_menu();
        const std::size_t mark = sent_count(h->engine());
        open_wheel(*h);
        EXPECT_EQ(wheel(*h)->age, age_input_list::placeholder_row);
        press_button(*h, age_btn_ok);
        EXPECT_NE(wheel(*h), nullptr) << "the placeholder row cannot be confirmed";

        tap_wheel(*h, c.tap);
        EXPECT_TRUE(on_a_row(wheel(*h)->wheel.offset));
        press_button(*h, age_btn_ok);
        EXPECT_EQ(wheel(*h), nullptr);
        EXPECT_EQ(h->count("age_input_btn"), 0) << "closed with its buttons";
        EXPECT_FALSE(window(*h)->start);
        EXPECT_EQ(window(*h)->age, c.age);
        EXPECT_FALSE(sdk(*h).user_age()) << "nothing is handed over before Confirm";

        confirm(*h);
        EXPECT_EQ(sdk(*h).user_age(), c.age);
        EXPECT_EQ(
            gate_reports(*h, mark),
            (Lines{R"(ads_counter {"age_gate":{"age_input":")" + std::to_string(c.age) + "\"}}",
                   std::string(R"(ads_counter {"age_gate":{"adult":")") + c.adult + "\"}}"}));
        ASSERT_TRUE(run_until_settled(*h, "rm_menu", 30));
        h->run_frames(1);
        EXPECT_EQ(h->count("menu_control"), 1);
        EXPECT_EQ(h->count("age_input_window") + h->count("age_input_confirm") +
                      h->count("age_input_link"),
                  0);
        EXPECT_FALSE(music_paused(g().cur_music));

        // A second request in this run is not shown again.
        h->post({{"id", "iron_source"}, {"type", "cmp"}, {"action", "age_gate"}});
        h->run_frames(1);
        room_goto_ext("rm_menu_map");
        run_until_settled(*h, "rm_menu_map");
        room_goto_ext("rm_menu");
        ASSERT_TRUE(run_until_settled(*h, "rm_menu"));
        h->run_frames(5);
        EXPECT_EQ(h->room(), "rm_menu");
        EXPECT_EQ(g().show_age_window, 2);
    }
}

TEST(AgeGate, ConfirmWithoutAYearOpensTheWheelAndCancelKeepsTheWindowAsItWas) {
    auto h = gate_from_menu();
    confirm(*h);
    ASSERT_NE(wheel(*h), nullptr) << "Confirm opens the wheel instead";
    EXPECT_TRUE(wheel(*h)->first_choose);
    EXPECT_EQ(h->room(), rm_age_input);
    h->run_frames(5);
    tap_wheel(*h, 70);
    press_button(*h, age_btn_cancel);
    EXPECT_EQ(wheel(*h), nullptr);
    EXPECT_TRUE(window(*h)->start) << "still no year";

    // Choose an age by flinging toward the early rows, then reopen: the wheel starts on it,
    // without the placeholder row, and Cancel after scrolling keeps the chosen age.
    open_wheel(*h);
    fling(*h, 330, 250, 4);
    wait_still(*h);
    press_button(*h, age_btn_ok);
    ASSERT_FALSE(window(*h)->start);
    const int chosen = window(*h)->age;
    EXPECT_GT(chosen, 14);

    open_wheel(*h);
    auto* w = wheel(*h);
    EXPECT_FALSE(w->first_choose);
    EXPECT_EQ(w->total_years, 120);
    EXPECT_EQ(w->age, chosen);
    EXPECT_DOUBLE_EQ(w->wheel.offset, age_wheel_pitch * chosen);
    tap_wheel(*h, 80);
    EXPECT_EQ(wheel(*h)->age, chosen + 1);
    press_button(*h, age_btn_cancel);
    EXPECT_EQ(wheel(*h), nullptr);
    EXPECT_FALSE(window(*h)->start);
    EXPECT_EQ(window(*h)->age, chosen) << "Cancel keeps the window's state";
}

TEST(AgeGate, ADragWithInertiaEndsOnAWholeRowAndAFlingStopsAtTheLastRow) {
    auto h = gate_from_menu();
    open_wheel(*h);
    auto* w = wheel(*h);
    // A quick drag up: the wheel goes on moving after the finger lets go.
    fling(*h, 330, 270, 3);
    EXPECT_TRUE(w->wheel.moving()) << "it coasts";
    const double at_release = w->wheel.offset;
    wait_still(*h);
    EXPECT_TRUE(on_a_row(w->wheel.offset)) << w->wheel.offset;
    EXPECT_GT(w->wheel.offset, at_release + age_wheel_pitch);
    EXPECT_EQ(w->age, std::lround(w->wheel.offset / age_wheel_pitch));

    // OK is ignored while the wheel moves or is held.
    fling(*h, 330, 300, 2);
    ASSERT_TRUE(w->wheel.moving());
    h->world().perform(w, Event::user(age_btn_ok));
    EXPECT_EQ(wheel(*h), w);
    wait_still(*h);
    h->touch_down(0, 512, 287);
    h->run_frames(1);
    h->world().perform(w, Event::user(age_btn_ok));
    EXPECT_EQ(wheel(*h), w);
    h->touch_up(0);
    h->run_frames(1);
    wait_still(*h);

    // Fling after fling toward the oldest years stops on the last row.
    for (int i = 0; i < 12 && w->age < w->total_years; ++i) {
        fling(*h, 360, 200, 2);
        wait_still(*h);
        EXPECT_TRUE(on_a_row(w->wheel.offset));
    }
    EXPECT_EQ(w->age, w->total_years);
    press_button(*h, age_btn_ok);
    EXPECT_EQ(window(*h)->age, 120);
}

TEST(AgeGate, OkAndCancelIgnoreTouchesForTheirFirstFiveFrames) {
    auto h = gate_from_menu();
    h->tap(512, 287);
    ASSERT_NE(wheel(*h), nullptr);
    press_button(*h, age_btn_cancel);  // in the wheel's second and third frames
    EXPECT_NE(wheel(*h), nullptr);
    h->run_frames(3);
    press_button(*h, age_btn_cancel);
    EXPECT_EQ(wheel(*h), nullptr);
}

TEST(AgeGate, TheFirstChoiceRowsShowYearsAroundThePlaceholder) {
    auto h = gate_from_menu();
    open_wheel(*h);
    auto* w = wheel(*h);
    EXPECT_EQ(w->total_years, 121);
    EXPECT_EQ(w->age_of_row(13), 13);
    EXPECT_EQ(w->age_of_row(14), std::nullopt);
    EXPECT_EQ(w->age_of_row(15), 14);
    EXPECT_EQ(w->age_of_row(121), 120);
}

TEST(AgeGate, ThePrivacyLinkOpensThePageWithoutTheParentalGate) {
    auto h = gate_from_menu();
    const std::size_t mark = sent_count(h->engine());
    auto* link = h->find<age_input_link>();
    ASSERT_NE(link, nullptr);
    EXPECT_DOUBLE_EQ(link->x, g().view_x + 20);
    EXPECT_DOUBLE_EQ(link->y, g().view_y + 20);
    h->tap(link->x + 30, link->y);
    EXPECT_EQ(h->engine().device().opened_urls(), Lines{privacy_link()});
    EXPECT_EQ(h->count("captcha_dlg"), 0);
    EXPECT_EQ(gate_reports(*h, mark), Lines{R"(ads_counter {"age_gate":"policy_link"})"});
}

// A message of four lines (German) shrinks to stay inside the panel; one of three keeps its size.
TEST(AgeGate, ATallMessageShrinksToStayInsideThePanel) {
    for (const auto& [lang, shrinks] : {std::pair{"en", false}, std::pair{"de", true}}) {
        SCOPED_TRACE(lang);
        auto h = launch_in_menu(2);
        g().current_mod = lang;
        room_goto_ext(rm_age_input);
        ASSERT_TRUE(run_until_settled(*h, rm_age_input));
        const double scale = window(*h)->message_scale();
        if (shrinks) {
            EXPECT_LT(scale, 1);
            EXPECT_GT(scale, 0.7) << "still easy to read";
        } else {
            EXPECT_EQ(scale, 1);
        }
    }
}

TEST(AgeGate, TheTextsFollowTheLanguageWithEnglishForTheRest) {
    EXPECT_EQ(age_gate_texts("fr").ok, "D'accord");
    EXPECT_EQ(age_gate_texts("pt-BR").confirm, "Confirmar");
    EXPECT_EQ(age_gate_texts("ru").cancel, "Отмена");
    EXPECT_EQ(age_gate_texts("tr").title, "Yıl");
    EXPECT_EQ(age_gate_texts("ja").privacy, "Privacy policy");
    EXPECT_EQ(age_gate_texts("XX").message, age_gate_texts("en").message);
}

// Each text at its size and style: the message within four lines of 800 (the window shrinks one
// of four to fit), every other text on one line inside what holds it: Confirm on its button, the
// link above the window, the title over the wheel, and Cancel (starting 130 units left of the
// wheel's centre) clear of OK (ending 130 units right of it) on the bar.
TEST(AgeGate, EveryTextFitsWhereTheGateShowsItInEveryLanguage) {
    HarnessOptions o;
    o.start = false;
    Harness h(o);
    FontLibrary& fonts = h.engine().service<TextRender>().fonts();
    for (const char* lang : {"en", "de", "es", "fr", "it", "pl", "pt", "ru", "tr"}) {
        const AgeGateTexts& t = age_gate_texts(lang);
        EXPECT_EQ(t.language, lang);
        struct Placed {
            std::string_view what, text;
            int size, style, width, lines;
        };
        for (const Placed& p :
             {Placed{"message", t.message, 30, 6, 800, 4},
              Placed{"confirm", t.confirm, 30, 6, 280, 1},
              Placed{"privacy", t.privacy, 20, 22, 300, 1}, Placed{"title", t.title, 60, 5, 300, 1},
              Placed{"ok", t.ok, 30, 5, 240, 1}, Placed{"cancel", t.cancel, 30, 4, 240, 1}}) {
            const TextLayout layout(fonts, p.text, p.size, p.style, p.width);
            EXPECT_LE(static_cast<int>(layout.lines().size()), p.lines) << p.what << " in " << lang;
            EXPECT_LE(layout.width(), p.width) << p.what << " in " << lang;
        }
        const int ok = TextLayout(fonts, t.ok, 30, 5, 300).width();
        const int cancel = TextLayout(fonts, t.cancel, 30, 4, 300).width();
        EXPECT_LT(cancel + ok, 240) << lang;
    }
}

std::filesystem::path consent_path(Harness& h) {
    return h.save_dir() / consent_file;
}

TEST(Consent, IsReportedOncePerInstallAlsoAcrossARestart) {
    auto h = launch_in_menu(2);
    sdk(*h).set_consent_value(1);
    sdk(*h).ask_consent_at(h->frame() + 1);
    h->run_frames(2);
    EXPECT_EQ(gate_reports(*h), Lines{R"(ads_counter {"consent":"1"})"});
    EXPECT_EQ(consent_init(), 1);
    h->post({{"id", "iron_source"}, {"type", "cmp"}, {"action", "consent_get"}});
    h->run_frames(1);
    EXPECT_EQ(gate_reports(*h).size(), 1u);

    h->restart();
    h->engine().start(first_room);
    ASSERT_TRUE(run_until_settled(*h, "rm_menu"));
    h->post({{"id", "iron_source"}, {"type", "cmp"}, {"action", "consent_get"}});
    h->run_frames(1);
    EXPECT_EQ(gate_reports(*h), Lines{}) << "a later launch reports nothing";
}

TEST(Consent, AMissingOrDamagedFileReadsAsZero) {
    struct Case {
        const char* name;
        const char* file;  // null: no file
        bool reported;
    };
    for (const Case& c : {Case{"missing", nullptr, true}, Case{"binary", "\x01\xff\xfe[\0]", true},
                          Case{"not a number", "[consent]\ninit=abc\n", true},
                          Case{"other section", "[other]\ninit=1\n", true},
                          Case{"zero", "[consent]\ninit=0\n", true},
                          Case{"reported", "[consent]\ninit=1\n", false}}) {
        SCOPED_TRACE(c.name);
        auto h = launch_in_menu(2);
        if (c.file) {
            std::ofstream(consent_path(*h), std::ios::binary) << c.file;
        }
        sdk(*h).set_consent_value(0);
        h->post({{"id", "iron_source"}, {"type", "cmp"}, {"action", "consent_get"}});
        h->run_frames(1);
        EXPECT_EQ(gate_reports(*h), c.reported ? Lines{R"(ads_counter {"consent":"0"})"} : Lines{});
        EXPECT_EQ(consent_init(), 1);
        EXPECT_EQ(h->error_lines(), Lines{});
    }
}

TEST(Consent, MessagesOfOtherKindsChangeNothing) {
    auto h = launch_in_menu(2);
    for (const Message& m :
         {Message{{"id", "admob"}, {"type", "cmp"}, {"action", "age_gate"}},
          Message{{"id", "iron_source"}, {"type", "inter"}, {"action", "age_gate"}},
          Message{{"id", "iron_source"}, {"type", 3}, {"action", "age_gate"}},
          Message{{"id", "iron_source"}, {"type", "cmp"}, {"action", {1}}}})
        h->post(m);
    h->run_frames(1);
    EXPECT_EQ(g().show_age_window, 0);
    EXPECT_EQ(gate_reports(*h), Lines{});
    EXPECT_FALSE(std::filesystem::exists(consent_path(*h)));
}

// The wheel's motion alone: wherever it stands and however fast it is let go, it comes to rest
// on a row within its limits; a tap moves it by the rows it was tapped away.
TEST(AgeWheel, EveryReleaseComesToRestOnARow) {
    for (double offset : {0.0, 37.5, 80.0, 1000.0, 1163.25, 9640.0, 9680.0}) {
        for (double speed = -120; speed <= 120; speed += 3.5) {
            AgeWheel w;
            w.max_offset = 121 * age_wheel_pitch;
            w.offset = offset;
            w.speed = speed;
            w.release_drag();
            for (int i = 0; i < 200 && w.moving(); ++i) w.coast();
            EXPECT_FALSE(w.moving());
            EXPECT_TRUE(on_a_row(w.offset)) << offset << " at " << speed << ": " << w.offset;
            EXPECT_GE(w.offset, 0);
            EXPECT_LE(w.offset, w.max_offset);
        }
    }
}

TEST(AgeWheel, ATapMovesByTheRowsItWasTappedAway) {
    struct Case {
        double dy;
        int rows;
    };
    for (const Case& c : {Case{0, 0}, Case{39, 0}, Case{-39, 0}, Case{41, 1}, Case{99, 1},
                          Case{-60, -1}, Case{120, 2}, Case{-175, -2}}) {
        AgeWheel w;
        w.max_offset = 120 * age_wheel_pitch;
        w.offset = 30 * age_wheel_pitch;
        w.release_tap(c.dy);
        for (int i = 0; i < 200 && w.moving(); ++i) w.coast();
        EXPECT_EQ(w.row(), 30 + c.rows) << c.dy;
        EXPECT_TRUE(on_a_row(w.offset)) << c.dy;
    }
}

}  // namespace
}  // namespace lt::test
