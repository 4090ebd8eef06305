// The analytics entity and remote configuration: nothing goes out before the first answer is
// applied, the allowed list filters after it, broken lists and failed or missing answers send
// nothing, the interstitial spacing, the time and room reports, discovered rooms, the ad counters,
// and what a headless run of 600 frames writes to analytics.jsonl.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/device/ad_service.h"
#include "platform/device/remote_config_service.h"
#include "services/ads/mediation_iron.h"
#include "services/analytics/analytics.h"
#include "services/analytics/discovered_rooms.h"
#include "services/analytics/game_events.h"
#include "services/analytics/metrics.h"
#include "services/analytics/remote_config.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"
#include "tests/services/services_fixtures.h"

namespace lt::test {
namespace {

using Lines = std::vector<std::string>;

RemoteConfigService& remote_service(Harness& h) {
    return h.engine().service<RemoteConfigService>();
}

void change_room(Harness& h, const std::string& room) {
    room_goto_ext(room);
    run_until_settled(h, room);
}

TEST(RemoteConfig, NothingGoesOutBeforeTheAnswerIsApplied) {
    auto h = prepared_launch(1);
    remote_service(*h).set_delay(30);
    h->engine().start(first_room);
    EXPECT_EQ(remote_defaults_text(),
              "enable_metrica;[];exit_1st_session_rateus;0;startup_rateus;1;inter_timeout;5");
    EXPECT_EQ(remote_service(*h).text("enable_metrica"), "[]") << "the defaults until the answer";
    EXPECT_EQ(remote_service(*h).number("inter_timeout"), 5);
    ez_send_event("settings", "music", "on");  // before the defaults are applied
    h->run_frames(1);
    EXPECT_TRUE(g().remote_init) << "the defaults are applied one frame after the start";
    EXPECT_TRUE(metrics().allowed_metrica_folders.empty());
    ez_send_event("settings", "music", "on");
    h->run_frames(29);  // the answer arrives in frame 30 and is applied in frame 31
    EXPECT_EQ(h->frame(), 30u);
    EXPECT_TRUE(sent_lines(h->engine()).empty());
    EXPECT_TRUE(h->logged("$$ Didn't send metrica: funnel"));
    h->run_frames(1);
    const auto& sent = h->engine().service<AnalyticsService>().sent();
    ASSERT_FALSE(sent.empty());
    for (const auto& s : sent) EXPECT_EQ(s.frame, 31u) << s.event;
    EXPECT_EQ(sent_lines(h->engine()),
              (Lines{R"(Received_remote {"exit_1st_session_rateus":"0"})",
                     R"(Received_remote_first_launch {"exit_1st_session_rateus":"0"})",
                     R"(Received_remote {"startup_rateus":"1"})",
                     R"(Received_remote_first_launch {"startup_rateus":"1"})",
                     R"(Received_remote {"abtest_inter_timeout":"5"})",
                     R"(Received_remote_first_launch {"abtest_inter_timeout":"5"})"}));
}

TEST(RemoteConfig, TheAllowedListFiltersEveryReport) {
    auto h = prepared_launch(2);
    remote_service(*h).set_server_values({{"enable_metrica", R"(["funnel"])"}});
    h->engine().start(first_room);
    run_until_settled(*h, "rm_menu");
    const std::size_t mark = sent_count(h->engine());
    change_room(*h, "rm_game_bath");
    ez_send_event("settings", "music", "on");
    EXPECT_EQ(sent_lines(h->engine(), mark),
              (Lines{R"(funnel {"rm_menu":{"end":"1"}})", R"(funnel {"rm_free_res":{"enter":"1"}})",
                     R"(funnel {"rm_free_res":{"end":"1"}})",
                     R"(funnel {"rm_game_bath":{"enter":"1"}})"}));
    h->run_frames(700);
    for (const std::string& line : sent_lines(h->engine()))
        EXPECT_EQ(line.rfind("funnel ", 0), 0u) << line;
}

TEST(RemoteConfig, ABrokenListAFailedFetchOrNoAnswerSendsNothing) {
    struct Case {
        const char* what;
        const char* list;
        RemoteConfigService::Answer answer;
        const char* logged;
    };
    using A = RemoteConfigService::Answer;
    for (const Case& c :
         {Case{"an object", R"({"other": 1})", A::Fetched,
               "Error parsing 'enable_metrica' json. Defaulting to empty array."},
          Case{"a number", "5", A::Fetched, "Error parsing 'enable_metrica' json"},
          Case{"broken text", R"(["other", )", A::Fetched, "Error parsing 'enable_metrica' json"},
          Case{"a failed fetch", R"(["other"])", A::Failed,
               "remote config fetch error, defaults loaded"},
          Case{"no answer", R"(["other"])", A::Never, "remote config defaults :"}}) {
        SCOPED_TRACE(c.what);
        auto h = prepared_launch(2);
        remote_service(*h).set_server_values({{"enable_metrica", c.list}});
        remote_service(*h).set_answer(c.answer);
        h->engine().start(first_room);
        run_until_settled(*h, "rm_menu");
        change_room(*h, "rm_game_bath");
        h->run_frames(620);
        EXPECT_TRUE(g().remote_init);
        EXPECT_TRUE(sent_lines(h->engine()).empty());
        EXPECT_TRUE(h->logged(c.logged));
        EXPECT_FALSE(h->engine().files().exists(AnalyticsService::file_name));
    }
}

TEST(RemoteConfig, TheInterstitialSpacingFollowsTheRemoteNumber) {
    struct Case {
        nlohmann::json value;
        const char* reported;
        double seconds;
    };
    for (const Case& c :
         {Case{5, "5", 30}, Case{1, "1", 10}, Case{6, "6", 35}, Case{20, "20", 40},
          Case{" 1 2 ", "12", 40}, Case{"none", "0", 10}, Case{1.5, "1.50", 12.5}}) {
        SCOPED_TRACE(c.value.dump());
        auto h = prepared_launch(2);
        remote_service(*h).set_server_values(
            {{"enable_metrica", R"(["Received_remote"])"}, {"inter_timeout", c.value}});
        h->engine().start(first_room);
        run_until_settled(*h, "rm_menu");
        EXPECT_DOUBLE_EQ(g().inter_timeout, c.seconds);
        EXPECT_EQ(sent_lines(h->engine()),
                  (Lines{R"(Received_remote {"exit_1st_session_rateus":"0"})",
                         R"(Received_remote {"startup_rateus":"1"})",
                         std::string(R"(Received_remote {"abtest_inter_timeout":")") + c.reported +
                             "\"}"}));
    }

    // Every later fetch applies and reports again.
    auto h = launch_in_menu(2);
    const std::size_t mark = sent_count(h->engine());
    h->post({{"id", "remote_config"}, {"fetch", 1}});
    h->run_frames(2);
    EXPECT_EQ(sent_lines(h->engine(), mark).size(), 3u);
    EXPECT_EQ(h->find<remote_config>()->fetch, true);
}

TEST(Analytics, ReportsTimeAndRooms) {
    auto h = prepared_launch(1);
    remote_service(*h).set_server_values(
        {{"enable_metrica", R"(["session", "10_counter", "funnel", "user_flow"])"}});
    h->engine().start(first_room);
    run_until_settled(*h, "rm_menu");
    const auto& sent = h->engine().service<AnalyticsService>().sent();
    std::uint64_t menu = 0;  // the frame the menu started in
    for (const auto& s : sent)
        if (s.params == R"({"rm_menu":{"enter":"1"}})") menu = s.frame;
    ASSERT_GT(menu, 0u);

    h->run_frames(3601 - static_cast<int>(h->frame()));
    std::vector<std::pair<std::uint64_t, std::string>> timers;
    for (const auto& s : sent)
        if (s.event == "session" || s.event == "10_counter")
            timers.emplace_back(s.frame, s.event + (s.params ? " " + *s.params : ""));
    ASSERT_EQ(timers.size(), 11u);
    EXPECT_EQ(timers[0], (std::pair<std::uint64_t, std::string>{600, "session"}));
    EXPECT_EQ(timers[1],
              (std::pair<std::uint64_t, std::string>{menu + 600, R"(10_counter {"rm_menu":""})"}));
    EXPECT_EQ(timers[10].first, 3600u);

    // After a minute the funnel counts 2; a room left after 25 seconds took 3 ten-second steps.
    std::size_t mark = sent_count(h->engine());
    change_room(*h, "rm_game_bath");
    h->run_frames(seconds(25));
    room_goto_ext("rm_menu");
    h->run_frames(1);
    EXPECT_EQ(
        sent_lines(h->engine(), mark),
        (Lines{R"(10_counter {"rm_menu":""})",  // its sixth, on the way out
               R"(funnel {"rm_menu":{"end":"2"}})", R"(user_flow {"1":{"3":{"rm_menu":"7"}}})",
               R"(funnel {"rm_free_res":{"enter":"2"}})", R"(funnel {"rm_free_res":{"end":"2"}})",
               R"(user_flow {"1":{"4":{"rm_free_res":"1"}}})",
               R"(funnel {"rm_game_bath":{"enter":"2"}})", R"(session)",
               R"(10_counter {"rm_game_bath":""})", R"(session)",
               R"(10_counter {"rm_game_bath":""})", R"(funnel {"rm_game_bath":{"end":"2"}})",
               R"(user_flow {"1":{"5":{"rm_game_bath":"3"}}})",
               R"(funnel {"rm_free_res":{"enter":"2"}})"}));
}

TEST(Analytics, ARoomIsDiscoveredOncePerInstall) {
    auto h = prepared_launch(1);
    h->engine().start(first_room);
    run_until_settled(*h, "rm_menu");
    auto discovered = [&] {
        Lines out;
        for (const std::string& line : sent_lines(h->engine()))
            if (line.rfind("discovered", 0) == 0) out.push_back(line);
        return out;
    };
    // rm_start and rm_free_res were entered before remote configuration was applied.
    EXPECT_EQ(discovered(), (Lines{R"(discovered {"rm_menu":""})"}));
    const nlohmann::json file = read_map(h->save_dir(), discovered_file);
    ASSERT_TRUE(file.contains("me") && file["me"].is_string());
    EXPECT_EQ(nlohmann::json::parse(file["me"].get<std::string>()),
              (nlohmann::json{{"rooms", {{"rm_start", 1}, {"rm_free_res", 1}, {"rm_menu", 1}}},
                              {"file_name", "discovered_rooms.map"}}));

    h->restart();
    h->engine().start(first_room);
    run_until_settled(*h, "rm_menu");
    change_room(*h, "rm_game_bath");
    EXPECT_EQ(discovered(), (Lines{R"(discovered {"rm_game_bath":""})"}));

    // A damaged record starts anew, and the first room entered rewrites it.
    for (const char* bad : {"garbage", "me"}) {
        if (std::string(bad) == "me")
            write_map(h->save_dir(), discovered_file, {{"me", "[1, 2]"}});
        else
            std::ofstream(h->save_dir() / discovered_file) << bad;
        h->restart();
        h->engine().start(first_room);
        run_until_settled(*h, "rm_menu");
        EXPECT_EQ(discovered(), (Lines{R"(discovered {"rm_menu":""})"})) << bad;
        EXPECT_FALSE(h->error_lines().empty());
        EXPECT_TRUE(load_struct(discovered_file).has_value());
    }
}

TEST(Analytics, CountsAdsForTheAdapter) {
    auto h = launch_in_menu(2);
    auto* a = h->find<analytics>();
    ASSERT_NE(a, nullptr);
    std::size_t mark = sent_count(h->engine());
    a->show_banner_t();  // an impression before the banner was ever shown
    EXPECT_EQ(a->banner_count, 1);
    a->show_banner_t();
    a->before_inter();
    a->after_inter();
    h->find<remote_config>()->fetch = false;
    a->before_inter();
    a->before_banner();
    a->after_banner();
    a->no_fill("inter");
    EXPECT_EQ(
        sent_lines(h->engine(), mark),
        (Lines{R"(ads_counter {"show_banner":"1"})", R"(ads_counter {"show_banner":"tick"})",
               R"(ads_counter {"before_inter":"1"})",
               R"(ads_counter {"before_inter":{"tick":"30"}})",
               R"(ads_counter {"after_inter":"1"})", R"(ads_counter {"after_inter":"tick"})",
               R"(ads_counter {"before_inter":"2"})",
               R"(ads_counter {"before_inter":{"tick":{"default":"30"}}})",
               R"(ads_counter {"before_banner":"2"})", R"(ads_counter {"before_banner":"tick"})",
               R"(ads_counter {"after_banner":"2"})", R"(ads_counter {"after_banner":"tick"})",
               R"(ads_counter {"no_fill":"inter"})"}));

    // A visible banner counts its minutes while the ads switch is on.
    auto* iron = h->find<mediation_iron>();
    ASSERT_NE(iron, nullptr);
    // Shown by hand; the SDK's banner never loads, so the adapter never places (hides) it.
    h->engine().service<AdService>().set_fail_banner(true);
    h->world().perform(iron, Event::user(mediation_show_banner_event));
    ASSERT_TRUE(iron->banner_visible);
    h->run_frames(seconds(60));
    g().ad = 0;
    h->run_frames(seconds(60));
    Lines banner;
    for (const std::string& line : sent_lines(h->engine(), mark))
        if (line.find("banner_show_time") != std::string::npos) banner.push_back(line);
    EXPECT_EQ(banner, (Lines{R"(ads_counter {"banner_show_time":"1"})",
                             R"(ads_counter {"banner_show_time":"tick"})"}));
}

TEST(Analytics, AHeadlessRunOf600FramesWritesWhatWentOut) {
    Harness h;
    h.run_frames(600);
    std::ifstream in(h.save_dir() / AnalyticsService::file_name);
    Lines lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Start-up enters rm_start and rm_free_res before remote configuration is applied in frame 2;
    // the menu follows at the end of frame 2.
    EXPECT_EQ(
        lines,
        (Lines{
            R"({"frame":2,"event":"Received_remote","params":"{\"exit_1st_session_rateus\":\"0\"}"})",
            R"({"frame":2,"event":"Received_remote_first_launch","params":"{\"exit_1st_session_rateus\":\"0\"}"})",
            R"({"frame":2,"event":"Received_remote","params":"{\"startup_rateus\":\"1\"}"})",
            R"({"frame":2,"event":"Received_remote_first_launch","params":"{\"startup_rateus\":\"1\"}"})",
            R"({"frame":2,"event":"Received_remote","params":"{\"abtest_inter_timeout\":\"5\"}"})",
            R"({"frame":2,"event":"Received_remote_first_launch","params":"{\"abtest_inter_timeout\":\"5\"}"})",
            R"({"frame":2,"event":"funnel","params":"{\"rm_free_res\":{\"end\":\"1\"}}"})",
            R"({"frame":2,"event":"user_flow","params":"{\"1\":{\"2\":{\"rm_free_res\":\"1\"}}}"})",
            R"({"frame":2,"event":"other","params":"{\"inst_1.4.10+main_menu_1st_session\":{\"enter\":\"1\"}}"})",
            R"({"frame":2,"event":"other","params":"{\"inst_1.4.10+main_menu_all_sessions\":{\"enter\":\"1\"}}"})",
            R"({"frame":2,"event":"funnel","params":"{\"rm_menu\":{\"enter\":\"1\"}}"})",
            R"({"frame":2,"event":"discovered","params":"{\"rm_menu\":\"\"}"})",
            R"({"frame":600,"event":"session"})"}));
}

}  // namespace
}  // namespace lt::test
