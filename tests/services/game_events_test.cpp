// Game-event reports: the chains of "other" in the first launch and later ones, "{letter}",
// numbers as text, escaping, the raw chains of one to five parameters and nothing past five, the
// allowed list, "metrica.map" with its install type, and f_real.

#include <gtest/gtest.h>

#include "services/analytics/game_events.h"
#include "services/analytics/metrics.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"
#include "tests/services/services_fixtures.h"

namespace lt::test {
namespace {

TEST(GameEvents, ChainsInTheFirstLaunchAndLaterOnes) {
    struct Case {
        std::vector<std::string> args;   // the group, then the values
        std::vector<std::string> third;  // sent in the third launch
    };
    const std::vector<Case> cases = {
        {{"settings", "music", "on"},
         {R"(other {"inst_1.4.10+settings_all_sessions":{"music":{"on":"3"}}})"}},
        {{"{letter}", "enter", "letter_play"},
         {R"(other {"inst_1.4.10+letter_s_all_sessions":{"enter":{"letter_play":"3"}}})"}},
        {{"{letter}_{letter}", "done"},
         {R"(other {"inst_1.4.10+letter_s_{letter}_all_sessions":{"done":"3"}})"}},
        {{"main_menu"}, {R"(other {"inst_1.4.10+main_menu_all_sessions":"3"})"}},
        {{"scooter", "word", "cat", "finish"},
         {R"(other {"inst_1.4.10+scooter_all_sessions":{"word":{"cat":{"finish":"3"}}}})"}},
        {{"scooter", "word", "cat", "finish", "late"}, {}},  // six parameters: not sent
        {{"settings", "say \"hi\"", "back\\slash"},
         {R"(other {"inst_1.4.10+settings_all_sessions":{"say \"hi\"":{"back\\slash":"3"}}})"}},
    };
    for (int launch : {3, 1}) {
        auto h = launch_in_menu(launch);
        g().current_letter = "s";
        for (const Case& c : cases) {
            SCOPED_TRACE("launch " + std::to_string(launch) + ": " + c.args.front());
            const std::size_t mark = sent_count(h->engine());
            ez_send_event(c.args);
            std::vector<std::string> expected;
            for (const std::string& line : c.third) {
                std::string all = line;
                all.replace(all.rfind(":\"3\""), 4, launch == 1 ? ":\"1\"" : ":\"3\"");
                if (launch == 1) {
                    std::string first = all;
                    first.replace(first.find("_all_sessions"), 13, "_1st_session");
                    expected.push_back(first);  // the first launch reports it first
                }
                expected.push_back(all);
            }
            EXPECT_EQ(sent_lines(h->engine(), mark), expected);
        }
    }
}

TEST(GameEvents, ValuesBecomeTextAndTheParameterTextIsValidJson) {
    auto h = launch_in_menu(2);
    const std::size_t mark = sent_count(h->engine());
    ez_send_event("x", 2.5, 7, true);
    ez_send_event("x", 1.0 / 3, false, -4.006);
    ez_send_event("x", std::string("tab\there"), "\xff bad byte");
    EXPECT_EQ(sent_lines(h->engine(), mark),
              (std::vector<std::string>{
                  R"(other {"inst_1.4.10+x_all_sessions":{"2.50":{"7":{"1":"2"}}}})",
                  R"(other {"inst_1.4.10+x_all_sessions":{"0.33":{"0":{"-4.01":"2"}}}})",
                  "other {\"inst_1.4.10+x_all_sessions\":{\"tab\\there\":{\"\xEF\xBF\xBD bad "
                  "byte\":\"2\"}}}"}));
    for (const auto& s : h->engine().service<AnalyticsService>().sent())
        if (s.params) {
            EXPECT_TRUE(nlohmann::json::accept(*s.params)) << *s.params;
        }
}

TEST(GameEvents, RawEventsChainUpToFiveParameters) {
    auto h = launch_in_menu(2);
    struct Case {
        std::vector<std::string> params;
        const char* sent;  // nullptr: nothing
    };
    for (const Case& c : {
             Case{{}, "session"},
             Case{{"rm_menu"}, R"(discovered {"rm_menu":""})"},
             Case{{"rm_menu", "enter"}, R"(funnel {"rm_menu":"enter"})"},
             Case{{"rm_menu", "enter", "1"}, R"(funnel {"rm_menu":{"enter":"1"}})"},
             Case{{"a", "b", "c", "d"}, R"(funnel {"a":{"b":{"c":"d"}}})"},
             Case{{"a", "b", "c", "d", "e"}, R"(funnel {"a":{"b":{"c":{"d":"e"}}}})"},
             Case{{"a", "b", "c", "d", "e", "f"}, nullptr},
         }) {
        const std::size_t mark = sent_count(h->engine());
        const char* event = c.params.empty()       ? "session"
                            : c.params.size() == 1 ? "discovered"
                                                   : "funnel";
        send_event(event, c.params);
        EXPECT_EQ(sent_lines(h->engine(), mark),
                  c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{})
            << c.params.size() << " parameters";
    }
    const std::size_t mark = sent_count(h->engine());
    send_event("not_a_raw_event", "x");
    EXPECT_TRUE(sent_lines(h->engine(), mark).empty());
    EXPECT_TRUE(h->logged("$$ Didn't send metrica: not_a_raw_event"));
}

TEST(GameEvents, MetricaMapKeepsTheInstallTypeAndVersion) {
    const nlohmann::json older = [] {
        auto m = metrica_defaults();
        m["version"] = "1.4.9";
        return m;
    }();
    struct Case {
        const char* what;
        int launch;
        nlohmann::json file;  // null: none
        const char* install_type;
    };
    for (const Case& c : {Case{"fresh install", 1, nullptr, "inst"},
                          Case{"update in a later launch", 3, older, "reinst"},
                          Case{"older file in the first launch", 1, older, "inst"},
                          Case{"damaged file", 4, "not a map", "inst"}}) {
        SCOPED_TRACE(c.what);
        auto h = prepared_launch(c.launch, c.file.is_string() ? nullptr : c.file);
        if (c.file.is_string()) h->engine().files().write_text("metrica.map", "garbage");
        h->engine().start(first_room);
        nlohmann::json expected = metrica_defaults();
        expected["install_type"] = c.install_type;
        EXPECT_EQ(read_map(h->save_dir(), "metrica.map"), expected);
        EXPECT_EQ(metrics().metrics_version_info, std::string(c.install_type) + "_1.4.10+");
        EXPECT_TRUE(metrics().allowed_metrica_folders.empty()) << "until remote configuration";
        EXPECT_EQ(fs(), c.launch == 1);
    }

    // An update turns the install into a reinstall for good.
    auto h = prepared_launch(3, older);
    h->engine().start(first_room);
    h->restart();
    h->engine().start(first_room);
    EXPECT_EQ(metrics().metrica.text("install_type"), "reinst");
    EXPECT_EQ(metrics().metrics_version_info, "reinst_1.4.10+");
}

// The flag is written at the first entry only: a mark left in the file after it survives the
// next passes through rm_free_res into the menu and a second marking, which would rewrite the
// whole map without it.
TEST(GameEvents, TheFirstEntryIntoTheMenuIsMarkedOnce) {
    auto h = prepared_launch(1);
    h->engine().start(first_room);
    EXPECT_FALSE(read_map(h->save_dir(), "metrica.map").value("first_enter_menu", false));
    run_until_settled(*h, "rm_menu");
    nlohmann::json saved = read_map(h->save_dir(), "metrica.map");
    EXPECT_EQ(saved["first_enter_menu"], true);
    saved["left_by_the_test"] = 1;
    write_map(h->save_dir(), "metrica.map", saved);
    for (const char* room : {"rm_menu_map", "rm_menu"}) {
        room_goto_ext(room);
        run_until_settled(*h, room);
    }
    metrica_flag("first_enter_menu");
    EXPECT_EQ(read_map(h->save_dir(), "metrica.map"), saved) << "written again";
}

TEST(GameEvents, TheFirstMainMenuTapIsReportedOncePerLaunch) {
    auto h = launch_in_menu(2);
    std::size_t mark = sent_count(h->engine());
    EXPECT_TRUE(send_main_menu_frist_tap("letter_play"));
    EXPECT_FALSE(send_main_menu_frist_tap("settings"));
    EXPECT_EQ(
        sent_lines(h->engine(), mark),
        (std::vector<std::string>{
            R"(other {"inst_1.4.10+main_menu_all_sessions":{"first_tap":{"letter_play":"2"}}})"}));
    h->restart();
    h->engine().start(first_room);
    run_until_settled(*h, "rm_menu");
    mark = sent_count(h->engine());
    EXPECT_TRUE(send_main_menu_frist_tap("settings"));
    EXPECT_EQ(sent_lines(h->engine(), mark).size(), 1u) << "the next launch reports again";
}

TEST(GameEvents, FRealReadsANumberFromARemoteValue) {
    Harness h;
    struct Case {
        nlohmann::json value;
        double real;
    };
    for (const Case& c : {Case{nullptr, 0}, Case{" 1 2 ", 12}, Case{"no digits", 0}, Case{"", 0},
                          Case{"3.5", 3.5}, Case{7, 7}, Case{-2.25, -2.25}, Case{"\t-4\n", -4}})
        EXPECT_DOUBLE_EQ(f_real(c.value), c.real) << c.value.dump();
}

}  // namespace
}  // namespace lt::test
