// The main menu and the letter map as a child meets them: from a fresh start through the play
// button into the tracing game, the letter map's tiles and their progress marks, the game row
// and its rooms, the greeting once per run, where the edge-bound buttons stand, and the
// back-arrow transition to the menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "curriculum/menu/menu_btn_infinite_game.h"
#include "curriculum/menu/menu_map_letter.h"
#include "curriculum/menu/win_end.h"
#include "platform/device/ad_service.h"
#include "platform/input/input.h"
#include "platform/runtime/engine.h"
#include "services/ads/mediation.h"
#include "services/analytics/metrics.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"
#include "shell/settings/settings.h"
#include "shell/sound/fsnd.h"
#include "shell/touch/btn_back.h"
#include "tests/services/services_fixtures.h"

namespace lt::test {
namespace {

Entity* first_of(Harness& h, const std::string& type) {
    auto all = h.world().all(type);
    return all.empty() ? nullptr : all.front();
}

// Taps the entity where it stands and waits for the next room to settle.
void tap_into(Harness& h, const Entity* e, const std::string& room) {
    ASSERT_NE(e, nullptr);
    h.tap(e->x, e->y);
    ASSERT_TRUE(run_until_settled(h, room, 120));
}

menu_map_letter* tile_of(Harness& h, const std::string& letter) {
    for (menu_map_letter* t : h.all<menu_map_letter>())
        if (t->my_char == letter) return t;
    return nullptr;
}

bool sent(Harness& h, std::size_t from, const std::string& line) {
    const auto lines = sent_lines(h.engine(), from);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string report(const std::string& group, const std::string& chain) {
    return "other {\"inst_1.4.10+" + group + "_all_sessions\":" + chain + "}";
}

// True when the entity shows the picture of the asset file `path`.
bool shows(Harness& h, const Entity& e, const std::string& path) {
    const Sprite* s = h.engine().gfx().sprites().get(e.sprite());
    return s && s->name.size() >= path.size() &&
           s->name.compare(s->name.size() - path.size(), path.size(), path) == 0;
}

TEST(MainMenu, AFreshStartPlaysTheFirstLetterFromThePlayButton) {
    Harness h;
    ASSERT_TRUE(run_until_settled(h, "rm_menu"));
    EXPECT_EQ(h.count("menu_control"), 1);
    EXPECT_EQ(h.count("menu_btn_infinite_game"), 7);
    EXPECT_EQ(h.count("btnHome"), 0);
    EXPECT_EQ(read_map(h.save_dir(), "metrica.map")["first_enter_menu"], true);
    g().current_letter = "k";
    tap_into(h, first_of(h, "menu_btn_play"), "rm_game_tracing");
    EXPECT_EQ(g().current_letter, "a");
    EXPECT_EQ(metrics().metrics_level_enter_source, "letter_play");
    EXPECT_TRUE(h.error_lines().empty());
}

TEST(MainMenu, ASettledMenuSendsNoFrameToTheGpuUntilAFingerPressesAButton) {
    HarnessOptions o;
    o.video = VideoMode::Offscreen;
    o.width = 640;
    o.height = 360;
    Harness h(o);
    ASSERT_TRUE(run_until_settled(h, "rm_menu"));
    const Gfx& gfx = h.engine().gfx();
    int still = 0;
    ASSERT_TRUE(h.run_until(
        [&] {
            still = gfx.stats().presented ? 0 : still + 1;
            return still == 60;
        },
        900, "sixty still frames in a row"));
    const Entity* play = first_of(h, "menu_btn_play");
    ASSERT_NE(play, nullptr);
    h.touch_down(0, play->x, play->y);
    h.run_frames(1);
    EXPECT_TRUE(gfx.stats().presented) << "the pressed button shrinks";
}

TEST(MainMenu, ThePlayButtonTakesTheFirstOpenLetterOrReplaysOnceAllAreDone) {
    auto h = launch_in_menu(2);
    for (const std::string& l : g().letters_order) g().progress.set(l, 1);
    g().progress.set("t", 0);
    g().current_letter = "k";
    tap_into(*h, first_of(*h, "menu_btn_play"), "rm_game_tracing");
    EXPECT_EQ(g().current_letter, "t");
    room_goto_ext("rm_menu");
    ASSERT_TRUE(run_until_settled(*h, "rm_menu"));
    g().progress.set("t", 1);
    g().current_letter = "k";
    const std::size_t mark = sent_count(h->engine());
    tap_into(*h, first_of(*h, "menu_btn_play"), "rm_game_tracing");
    EXPECT_EQ(g().current_letter, "k");
    EXPECT_TRUE(sent(*h, mark, report("main_menu", R"({"exit":{"letter_play":"2"}})")));
}

TEST(LetterMap, ATileStartsItsLettersRound) {
    auto h = launch_in_menu(2);
    std::size_t mark = sent_count(h->engine());
    tap_into(*h, first_of(*h, "menu_btn_map"), "rm_menu_map");
    EXPECT_TRUE(sent(*h, mark, report("main_menu", R"({"exit":{"letter_map":"2"}})")));
    EXPECT_TRUE(sent(*h, mark, report("letter_map", R"({"1_enter":"2"})")));
    ASSERT_EQ(h->count("menu_map_letter"), 26);
    EXPECT_EQ(h->count("btnHome"), 1);
    mark = sent_count(h->engine());
    tap_into(*h, tile_of(*h, "m"), "rm_game_tracing");
    EXPECT_EQ(g().current_letter, "m");
    EXPECT_EQ(metrics().metrics_level_enter_source, "letter_map");
    EXPECT_TRUE(sent(*h, mark, report("letter_map", R"({"2_letter_tap":{"m":"2"}})")));
    EXPECT_FALSE(sent(*h, mark, report("letter_map", R"({"102_exit":"2"})")));
    EXPECT_TRUE(h->error_lines().empty());
}

TEST(LetterMap, TilesStandOnTheGridAndShowTheirProgress) {
    auto h = launch_in_menu(2);
    g().progress.set("c", 1);
    tap_into(*h, first_of(*h, "menu_btn_map"), "rm_menu_map");
    const struct {
        const char* letter;
        double x, y;
    } grid[] = {{"a", 152, 176.88},    {"f", 872, 176.88}, {"g", 73.14, 290.62},
                {"m", 950.86, 290.62}, {"q", 512, 404.38}, {"t", 950.86, 404.38},
                {"u", 152, 518.12},    {"z", 872, 518.12}};
    for (const auto& c : grid) {
        SCOPED_TRACE(c.letter);
        const menu_map_letter* t = tile_of(*h, c.letter);
        ASSERT_NE(t, nullptr);
        EXPECT_DOUBLE_EQ(t->x, c.x);
        EXPECT_DOUBLE_EQ(t->y, c.y);
    }
    EXPECT_TRUE(tile_of(*h, "c")->stage_cleared);
    EXPECT_TRUE(shows(*h, *tile_of(*h, "c"), "UI/map/letters/cleared/c.png"));
    EXPECT_FALSE(tile_of(*h, "d")->stage_cleared);
    EXPECT_TRUE(shows(*h, *tile_of(*h, "d"), "UI/map/letters/blank/d_blank.png"));

    // Home to the menu reports the way out; back on the map a newly finished letter shows.
    const std::size_t mark = sent_count(h->engine());
    tap_into(*h, first_of(*h, "btnHome"), "rm_menu");
    EXPECT_TRUE(sent(*h, mark, report("letter_map", R"({"102_exit":"2"})")));
    g().progress.set("d", 1);
    tap_into(*h, first_of(*h, "menu_btn_map"), "rm_menu_map");
    EXPECT_TRUE(shows(*h, *tile_of(*h, "d"), "UI/map/letters/cleared/d.png"));
}

TEST(MainMenu, TheGameRowEntersEachGameAndOnlyTwoRunEndlessly) {
    const struct {
        const char* room;
        const char* name;
        bool endless;
    } games[] = {{"rm_game_bath", "soap_bubbles", false},
                 {"rm_game_popit", "popit", false},
                 {"rm_game_race", "scooter", false},
                 {"rm_game_platformer", "jumps", true},
                 {"rm_game_bridge", "bridge", true},
                 {"rm_game_assemble", "word_clouds", false},
                 {"rm_game_coloring_gallery", "coloring_menu", false}};
    auto h = launch_in_menu(2);
    for (const auto& game : games) {
        SCOPED_TRACE(game.room);
        g().infinite_game = false;
        menu_btn_infinite_game* b = nullptr;
        for (auto* candidate : h->all<menu_btn_infinite_game>())
            if (candidate->target_room == game.room) b = candidate;
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->metrics_name, game.name);
        EXPECT_TRUE(shows(*h, *b, std::string("infinite_games/icons/") + game.room + ".png"));
        const std::size_t mark = sent_count(h->engine());
        // The flag is up from the click until the endless room's controller takes it.
        h->tap(b->x, b->y);
        ASSERT_TRUE(h->run_until([&] { return g().infinite_game || h->room() == game.room; }, 120,
                                 "the click"));
        EXPECT_EQ(g().infinite_game, game.endless);
        ASSERT_TRUE(run_until_settled(*h, game.room, 120));
        EXPECT_TRUE(
            sent(*h, mark,
                 report("main_menu", std::string(R"({"exit":{")") + game.name + R"(":"2"}})")));
        room_goto_ext("rm_menu");
        ASSERT_TRUE(run_until_settled(*h, "rm_menu"));
    }
}

TEST(MainMenu, EdgeButtonsFollowTheScreensShape) {
    const struct {
        int width, height;
        double row_y, gear_x, gear_y, first_x, last_x;
    } shapes[] = {{1024, 575, 490, 68, 67, 73.14, 950.86},
                  {1024, 800, 602.5, 68, -45.5, 73.14, 950.86},
                  {1440, 575, 490, -140, 67, -105.14, 1129.14}};
    for (const auto& s : shapes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        HarnessOptions o;
        o.width = s.width;
        o.height = s.height;
        Harness h(o);
        ASSERT_TRUE(run_until_settled(h, "rm_menu"));
        const auto row = h.all<menu_btn_infinite_game>();
        ASSERT_EQ(row.size(), 7u);
        EXPECT_NEAR(row.front()->x, s.first_x, 0.01);
        EXPECT_NEAR(row.back()->x, s.last_x, 0.01);
        for (const auto* b : row) EXPECT_DOUBLE_EQ(b->y, s.row_y);
        const Entity* gear = first_of(h, "menu_btn_settings");
        EXPECT_DOUBLE_EQ(gear->x, s.gear_x);
        EXPECT_DOUBLE_EQ(gear->y, s.gear_y);
        EXPECT_DOUBLE_EQ(first_of(h, "menu_btn_play")->x, 512);
        EXPECT_DOUBLE_EQ(first_of(h, "menu_btn_play")->y, 260);
        EXPECT_DOUBLE_EQ(first_of(h, "menu_btn_map")->x, 850);
        EXPECT_DOUBLE_EQ(first_of(h, "menu_btn_map")->y, 288);
    }
}

// The game's `launch`-th start with the given seed, settled in the menu.
std::unique_ptr<Harness> launch_seeded(int launch, std::uint64_t seed) {
    HarnessOptions o;
    o.start = false;
    o.seed = seed;
    auto h = std::make_unique<Harness>(o);
    if (launch > 1) {
        auto setting = setting_defaults();
        setting["run"] = launch - 1;
        setting["lang"] = "en";
        write_map(h->save_dir(), "setting.map", setting);
    }
    h->engine().start(first_room);
    EXPECT_TRUE(run_until_settled(*h, "rm_menu"));
    return h;
}

TEST(MainMenu, TheGreetingPlaysOnTheFirstEntryOfARunOnly) {
    std::set<std::string> first_run, later_runs;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        for (int launch : {1, 2}) {
            auto h = launch_seeded(launch, seed);
            const fsnd* line = h->find<fsnd>();
            ASSERT_NE(line, nullptr);
            (launch == 1 ? first_run : later_runs).insert(line->name);
            EXPECT_FALSE(g().hello);
            room_goto_ext("rm_menu_map");
            ASSERT_TRUE(run_until_settled(*h, "rm_menu_map"));
            room_goto_ext("rm_menu");
            ASSERT_TRUE(run_until_settled(*h, "rm_menu"));
            EXPECT_EQ(h->find<fsnd>(), nullptr) << "a second entry does not greet";
        }
    }
    EXPECT_EQ(first_run, (std::set<std::string>{"inspiration_1", "inspiration_2"}));
    EXPECT_EQ(later_runs,
              (std::set<std::string>{"inspiration_1", "inspiration_2", "inspiration_3"}));
}

TEST(LetterMap, DesktopLayoutModeDragsTilesAndSnapsThemToTheOthers) {
    Harness h(HarnessOptions{.goto_room = "rm_menu_map"});
    ASSERT_TRUE(run_until_settled(h, "rm_menu_map"));
    h.key(keys::tab);
    h.run_frames(1);
    menu_map_letter* a = tile_of(h, "a");
    EXPECT_TRUE(a->dev_mode);
    EXPECT_EQ(a->image_blend, menu_map_layout_tint);
    h.touch_down(0, a->x + 5, a->y);
    h.run_frames(1);
    h.touch_move(0, 296 + 5 + 4, 290.62 + 6);  // near b's column and g's row
    h.run_frames(2);
    h.touch_up(0);
    h.run_frames(20);
    EXPECT_EQ(h.room(), "rm_menu_map") << "a press in layout mode does not click";
    EXPECT_DOUBLE_EQ(a->x, 296);
    EXPECT_DOUBLE_EQ(a->y, 290.62);
    h.key(keys::tab);
    h.run_frames(1);
    EXPECT_FALSE(a->dev_mode);
    tap_into(h, a, "rm_game_tracing");
    EXPECT_EQ(g().current_letter, "a");
}

// The back arrow in a game room: the letters cover the screen, an interstitial shows when one is
// loaded, and the menu follows once it has closed; the transition then plays out and goes.
TEST(WinEnd, BackArrowCoversTheScreenShowsALoadedAdAndEndsOverTheMenu) {
    for (bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "an ad loaded" : "no ad");
        HarnessOptions o;
        o.os = Os::Android;
        o.goto_room = "rm_game_bath";
        Harness h(o);
        ASSERT_TRUE(run_until_settled(h, "rm_game_bath", 900));
        AdService& sdk = h.engine().service<AdService>();
        auto* ads = h.find<mediation>();
        if (loaded) {
            sdk.set_load_delay(3);
            ads->set_alarm(mediation_load_alarm, 1);
            ASSERT_TRUE(h.run_until([&] { return ads->int_load; }, 10, "the ad to load"));
        } else {
            ads->int_load = false;
        }
        auto* back = h.world().create<btnBack>(500, 300, -10);
        h.tap(back->x, back->y);
        ASSERT_TRUE(h.run_until([&] { return h.count("win_end") == 1; }, 20, "win_end"));
        EXPECT_DOUBLE_EQ(h.find<win_end>()->depth, -99999);
        if (loaded) {
            ASSERT_TRUE(h.run_until([&] { return h.count("ad_screen") == 1; }, 60, "the ad"));
            h.run_frames(30);
            EXPECT_EQ(h.room(), "rm_game_bath") << "the menu waits for the ad";
            sdk.close_interstitial();
        }
        ASSERT_TRUE(run_until_settled(h, "rm_menu", 120));
        EXPECT_EQ(h.count("win_end"), 1) << "it plays on over the menu";
        ASSERT_TRUE(h.run_until([&] { return h.count("win_end") == 0; }, 120, "its end"));
        EXPECT_FALSE(ads->cb_obj.valid());
        EXPECT_TRUE(h.error_lines().empty());
    }
}

}  // namespace
}  // namespace lt::test
