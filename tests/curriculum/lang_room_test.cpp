// The language room: the first start's own download with its progress and cancel, a device
// language without a pack, a tap's download and its 200 ms guard, the forced update, a late
// "complete", the buttons' order and grid, failed downloads, the dialog actions, the menu's
// language button, and the room as it looks while choosing and while downloading.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "curriculum/language/btn_lang.h"
#include "curriculum/language/btn_loc_back.h"
#include "curriculum/language/lang_actions.h"
#include "curriculum/language/lang_control.h"
#include "curriculum/language/lang_menu.h"
#include "curriculum/language/lang_packs.h"
#include "platform/device/voice_packs.h"
#include "platform/gfx/png.h"
#include "services/analytics/metrics.h"
#include "shell/hooks.h"
#include "shell/rooms/room_change.h"
#include "tests/services/services_fixtures.h"

namespace lt::test {
namespace {

const std::vector<std::string> seven{"ru", "es", "de", "pt", "tr", "fr", "en"};

struct RoomSetup {
    std::string device = "de";
    std::string saved = "XX";  // the saved language; "XX": the first start
    std::vector<std::string> listing = seven;
    std::set<std::string> missing;  // packs the service reports not ready
    bool online = true;
    VideoMode video = VideoMode::None;
};

Message assets(const std::string& status, nlohmann::json total = nullptr,
               nlohmann::json downloaded = nullptr) {
    Message m{{"id", "remote_assets"}, {"status", status}};
    if (!total.is_null()) m.update({{"total_size", total}, {"downloaded_size", downloaded}});
    return m;
}

class LangRoom : public ::testing::Test {
protected:
    // Launches on the device with the save and the voice packs of `s` and waits in the room.
    // Dialogs and their toasts are recorded, not shown.
    void open(const RoomSetup& s) {
        h.reset();
        HarnessOptions o;
        o.start = false;
        o.device_language = s.device;
        o.video = s.video;
        h = std::make_unique<Harness>(o);
        if (s.saved != "XX") {
            auto setting = setting_defaults();
            setting["lang"] = s.saved;
            write_map(h->save_dir(), "setting.map", setting);
        }
        VoicePacks& p = packs();
        p.set_listing(s.listing);
        p.set_download_frames(0);
        for (const auto& code : s.listing)
            p.set_answer("voice/" + code,
                         s.missing.count(code) ? VoicePacks::not_ready : VoicePacks::ready);
        h->engine().device().set_online(s.online);
        hooks().ins_dlg = [this](const std::string& name, bool) { dialogs.push_back(name); };
        hooks().dlg_push_toast = [this](const std::string& text) { toasts.push_back(text); };
        h->engine().start(first_room);
        // With a language chosen and its pack ready the menu comes first, as in the game.
        if (s.saved != "XX" && !s.missing.count(s.saved)) {
            ASSERT_TRUE(run_until_settled(*h, "rm_menu"));
            room_goto_ext("rm_langSel");
        }
        ASSERT_TRUE(run_until_settled(*h, "rm_langSel"));
    }

    VoicePacks& packs() { return h->engine().service<VoicePacks>(); }
    lang_control& control() { return *h->find<lang_control>(); }
    std::vector<std::string> order() {
        std::vector<std::string> out;
        for (btn_lang* b : h->all<btn_lang>()) out.push_back(b->locale);
        return out;
    }
    btn_lang* button(const std::string& code) {
        for (btn_lang* b : h->all<btn_lang>())
            if (b->locale == code) return b;
        return nullptr;
    }
    // Taps the language's button and runs until its click is done.
    void choose(const std::string& code) {
        btn_lang* b = button(code);
        ASSERT_TRUE(b) << code;
        h->tap(b->x, b->y);
        h->run_frames(9);
    }
    void back() {
        h->back();
        h->run_frames(1);
    }
    void post(Message m) {
        h->post(std::move(m));
        h->run_frames(1);
    }
    bool flag(const std::string& key) { return metrics().metrica.number(key, 0) == 1; }
    std::string saved_lang() {
        return read_map(h->save_dir(), "setting.map").value("lang", std::string("none"));
    }
    // Reports that went out holding `text`.
    int sent_with(const std::string& text) {
        int n = 0;
        for (const auto& line : sent_lines(h->engine()))
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }

    std::unique_ptr<Harness> h;
    std::vector<std::string> dialogs;
    std::vector<std::string> toasts;
};

const std::string network = "Check your network connection";

TEST_F(LangRoom, FirstStartDownloadsTheDeviceLanguageBehindTheBarAndGoesToTheMenu) {
    open({.device = "de"});
    EXPECT_EQ(packs().downloads(), std::vector<std::string>{"voice/de"});
    EXPECT_TRUE(control().load);
    EXPECT_EQ(control().pending_loc, "de");
    EXPECT_TRUE(g().auto_lang);
    EXPECT_EQ(h->count("btn_lang"), 0) << "the progress bar shows alone";
    EXPECT_FALSE(h->find<btn_loc_back>()->visible);
    EXPECT_EQ(control().metrics_root_arg, "logo");
    EXPECT_TRUE(flag("first_enter_lang"));

    post(assets("download", 2000, 500));
    EXPECT_EQ(control().dl, 500);
    EXPECT_EQ(control().dl_size, 2000);
    post(assets("download", 2000, "lots"));
    EXPECT_EQ(control().dl, 0) << "a size that is not a number counts as 0";
    post(nlohmann::json::array({"remote_assets", "complete"}));
    post({{"id", "other"}, {"status", "complete"}});
    EXPECT_EQ(h->room(), "rm_langSel") << "messages that are not the service's are ignored";

    post(assets("complete"));
    ASSERT_TRUE(run_until_settled(*h, "rm_menu"));
    EXPECT_EQ(g().current_mod, "de");
    EXPECT_EQ(saved_lang(), "de");
    EXPECT_FALSE(g().auto_lang);
    EXPECT_TRUE(flag("first_auto"));
    EXPECT_TRUE(flag("first_success_lang"));
    EXPECT_EQ(sent_with("language_choice"), 0) << "no enter report at the first start";
    EXPECT_TRUE(h->error_lines().empty());
}

TEST_F(LangRoom, TheServiceDownloadsByItselfWithProgressToTheMenu) {
    open({.device = "es"});
    packs().set_download_frames(VoicePacks::default_download_frames);
    ASSERT_TRUE(request_lang_download("es"));  // the running download again, by itself now
    double last = 0;
    bool grew = false;
    h->run_until(
        [&] {
            if (h->room() != "rm_langSel") return true;
            grew = grew || control().dl > last;
            last = control().dl;
            return false;
        },
        400, "the download's end");
    EXPECT_TRUE(grew) << "progress messages came";
    ASSERT_TRUE(run_until_settled(*h, "rm_menu"));
    EXPECT_EQ(saved_lang(), "es");
    EXPECT_EQ(packs().check("voice/es"), VoicePacks::ready);
}

TEST_F(LangRoom, BackDuringTheFirstStartDownloadCancelsAtOnceAndALateCompleteOnlySetsFlags) {
    open({.device = "de"});
    back();
    EXPECT_EQ(packs().cancels(), 1);
    EXPECT_FALSE(control().load);
    EXPECT_EQ(control().dl, 0);
    EXPECT_EQ(control().dl_size, 100);
    ASSERT_EQ(order(), (std::vector<std::string>{"de", "ru", "es", "pt", "tr", "fr", "en"}));
    for (btn_lang* b : h->all<btn_lang>()) EXPECT_EQ(b->blink, b->locale == "de") << b->locale;

    post(assets("complete"));
    h->run_frames(30);
    EXPECT_EQ(h->room(), "rm_langSel");
    EXPECT_EQ(g().current_mod, "XX");
    EXPECT_EQ(h->count("btn_lang"), 7);
    EXPECT_TRUE(flag("first_success_lang"));
    EXPECT_TRUE(flag("first_auto")) << "no press cleared the room's own download";

    back();
    h->run_frames(30);
    EXPECT_EQ(h->room(), "rm_langSel") << "no language chosen: back stays";
}

TEST_F(LangRoom, ADeviceLanguageWithoutAPackOffersEnglishFirstAndBackDoesNothing) {
    open({.device = "ja"});
    EXPECT_TRUE(packs().downloads().empty());
    ASSERT_EQ(h->count("btn_lang"), 7);
    EXPECT_EQ(order().front(), "en");
    for (btn_lang* b : h->all<btn_lang>()) EXPECT_FALSE(b->blink) << b->locale;
    btn_loc_back* b = h->find<btn_loc_back>();
    EXPECT_FALSE(b->visible);
    EXPECT_FALSE(b->mt_enable);
    h->tap(b->x, b->y);
    back();
    h->run_frames(30);
    EXPECT_EQ(h->room(), "rm_langSel");
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(LangRoom, ATappedDownloadIgnoresBackFor200Milliseconds) {
    open({.device = "en", .saved = "en", .missing = {"fr"}});
    EXPECT_EQ(control().metrics_root_arg, "settings");
    EXPECT_TRUE(h->find<btn_loc_back>()->visible);
    choose("fr");
    ASSERT_TRUE(control().load);
    EXPECT_EQ(packs().downloads(), std::vector<std::string>{"voice/fr"});
    EXPECT_EQ(control().pending_loc, "fr");
    EXPECT_TRUE(flag("first_press_lang"));
    EXPECT_EQ(h->count("btn_lang"), 0);

    const double tapped = control().start_download_time;
    back();
    EXPECT_LE(h->engine().clock().millis() - tapped, 200);
    EXPECT_TRUE(control().load) << "back right after the tap is the tap's own finger";
    EXPECT_EQ(packs().cancels(), 0);
    h->run_until([&] { return h->engine().clock().millis() - tapped > 200; }, 30, "200 ms");
    back();
    EXPECT_FALSE(control().load);
    EXPECT_EQ(packs().cancels(), 1);
    EXPECT_EQ(order().front(), "en");

    back();  // a language is chosen: back leaves
    ASSERT_TRUE(run_until_settled(*h, "rm_menu"));
    EXPECT_EQ(saved_lang(), "en");
    EXPECT_EQ(sent_with("settings_all_sessions\":{\"language_choice\":{\"enter"), 1);
    EXPECT_EQ(sent_with("settings_all_sessions\":{\"language_choice\":{\"fr"), 1);
    EXPECT_EQ(sent_with("settings_all_sessions\":{\"language_choice\":{\"exit"), 1);
}

TEST_F(LangRoom, AForcedUpdateIgnoresBackUntilItCompletes) {
    open({.device = "en", .saved = "fr", .missing = {"fr"}});
    EXPECT_TRUE(g().update_lang);
    EXPECT_EQ(packs().downloads(), std::vector<std::string>{"voice/fr"});
    EXPECT_TRUE(h->logged("update lang = voice/fr"));
    EXPECT_EQ(control().metrics_root_arg, "logo");
    btn_loc_back* b = h->find<btn_loc_back>();
    EXPECT_TRUE(b->visible);
    back();
    h->tap(b->x, b->y);
    h->run_frames(30);
    EXPECT_TRUE(control().load);
    EXPECT_EQ(packs().cancels(), 0);
    EXPECT_EQ(h->room(), "rm_langSel");

    post(assets("complete"));
    ASSERT_TRUE(run_until_settled(*h, "rm_menu"));
    EXPECT_FALSE(g().update_lang);
    EXPECT_EQ(saved_lang(), "fr");
}

TEST_F(LangRoom, SevenLanguagesStandOnTheGridCurrentFirstReadyNextMissingLast) {
    open({.device = "en", .saved = "ru", .missing = {"de", "pt", "fr"}});
    struct Expected {
        const char* code;
        double x, y;
        bool sel, download;
    };
    const std::vector<Expected> table = {
        {"ru", 184, 175, true, false},  {"es", 184, 325, false, false},
        {"tr", 184, 475, false, false}, {"en", 512, 175, false, false},
        {"de", 512, 325, false, true},  {"pt", 512, 475, false, true},
        {"fr", 840, 175, false, true},
    };
    std::vector<std::string> codes;
    for (const Expected& e : table) codes.push_back(e.code);
    EXPECT_EQ(order(), codes);
    for (const Expected& e : table) {
        SCOPED_TRACE(e.code);
        btn_lang* b = button(e.code);
        ASSERT_TRUE(b);
        EXPECT_DOUBLE_EQ(b->x, e.x);
        EXPECT_DOUBLE_EQ(b->y, e.y);
        EXPECT_EQ(b->depth, -1);
        EXPECT_EQ(b->sel, e.sel);
        EXPECT_EQ(b->download, e.download);
        EXPECT_FALSE(b->blink);
        EXPECT_TRUE(b->online);
    }

    // Offline: the next poll greys the missing ones; a tap on one asks for the network.
    h->engine().device().set_online(false);
    h->run_frames(seconds(5));
    for (btn_lang* b : h->all<btn_lang>()) EXPECT_FALSE(b->online);
    choose("de");
    EXPECT_EQ(dialogs, std::vector<std::string>{"no_inet"});
    EXPECT_TRUE(packs().downloads().empty());
    EXPECT_FALSE(flag("first_press_lang"));

    // A ready one is chosen at once, offline too.
    choose("es");
    ASSERT_TRUE(run_until_settled(*h, "rm_menu"));
    EXPECT_EQ(saved_lang(), "es");
    EXPECT_TRUE(flag("first_press_lang"));
}

TEST_F(LangRoom, TheListingKeepsKnownLanguagesInItsOrderAndEndsWithEnglish) {
    open({.device = "en", .saved = "ru", .listing = {"tr", "xx", "es", "tr", "ru"}});
    EXPECT_EQ(control().lang_list, (std::vector<std::string>{"tr", "es", "ru", "en"}));
    ASSERT_EQ(order(), (std::vector<std::string>{"ru", "tr", "es", "en"}));
    const std::array<std::array<double, 2>, 4> cells{
        {{184, 212.5}, {184, 437.5}, {512, 212.5}, {512, 437.5}}};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_DOUBLE_EQ(h->all<btn_lang>()[i]->x, cells[i][0]);
        EXPECT_DOUBLE_EQ(h->all<btn_lang>()[i]->y, cells[i][1]);
    }
}

TEST_F(LangRoom, AFailedDownloadRebuildsTheButtonsAndOpensTheRightDialog) {
    struct Case {
        const char* name;
        RoomSetup setup;
        bool tap_fr;
        std::vector<std::string> dialogs;
        bool first_no_inet;
    };
    const std::vector<Case> cases = {
        {"first start, device language offered", {.device = "de"}, false, {"start_lang"}, true},
        {"forced update",
         {.device = "de", .saved = "fr", .missing = {"fr"}},
         false,
         {"start_lang"},
         false},
        {"forced update, device language not offered",
         {.device = "ja", .saved = "fr", .missing = {"fr"}},
         false,
         {},
         false},
        {"a chosen language's tap",
         {.device = "de", .saved = "en", .missing = {"fr"}},
         true,
         {"no_inet"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        toasts.clear();
        open(c.setup);
        if (c.tap_fr) choose("fr");
        ASSERT_TRUE(control().load);
        post(assets("error"));
        EXPECT_FALSE(control().load);
        EXPECT_EQ(h->count("btn_lang"), 7);
        EXPECT_EQ(dialogs, c.dialogs);
        EXPECT_EQ(toasts.size(), c.dialogs == std::vector<std::string>{"start_lang"} ? 1u : 0u);
        EXPECT_EQ(flag("first_no_inet"), c.first_no_inet);
        EXPECT_EQ(h->room(), "rm_langSel");
    }
}

TEST_F(LangRoom, OfflineFirstStartOpensStartLangAndItsActionsWork) {
    open({.device = "de", .online = false});
    EXPECT_EQ(dialogs, std::vector<std::string>{"start_lang"});
    EXPECT_TRUE(flag("first_no_inet"));
    EXPECT_EQ(control().pending_loc, "de");
    EXPECT_FALSE(control().load);

    EXPECT_TRUE(toasts.empty());
    retry_download();  // still offline: nothing starts
    EXPECT_TRUE(packs().downloads().empty());
    EXPECT_EQ(toasts, std::vector<std::string>{network});
    EXPECT_EQ(h->count("btn_lang"), 7);

    h->engine().device().set_online(true);
    retry_download();
    EXPECT_EQ(packs().downloads(), std::vector<std::string>{"voice/de"});
    EXPECT_TRUE(control().load);
    EXPECT_TRUE(g().auto_lang);
    EXPECT_EQ(toasts.size(), 1u);
    h->run_frames(1);
    EXPECT_EQ(h->count("btn_lang"), 0);
    back();
    EXPECT_FALSE(control().load) << "a retried download can be cancelled at once";

    another_lang();
    another_lang();
    EXPECT_EQ(sent_with("logo_all_sessions\":{\"language_choice\":{\"enter"), 1) << "once";

    def_lang();
    ASSERT_TRUE(run_until_settled(*h, "rm_menu"));
    EXPECT_EQ(saved_lang(), "en");
    EXPECT_EQ(sent_with("logo_all_sessions\":{\"language_load_error\":{\"reload"), 2);
    EXPECT_EQ(sent_with("logo_all_sessions\":{\"language_load_error\":{\"eng"), 1);
    EXPECT_EQ(sent_with("logo_all_sessions\":{\"language_choice\":{\"exit"), 1);
}

TEST_F(LangRoom, TheMenusLanguageButtonLeadsToTheRoom) {
    open({.device = "en", .saved = "es"});
    back();
    ASSERT_TRUE(run_until_settled(*h, "rm_menu"));
    auto* b = h->world().create<lang_menu>(512, 400, -50);
    EXPECT_TRUE(b->spr);
    h->tap(b->x, b->y);
    EXPECT_TRUE(flag("first_action_menu"));
    ASSERT_TRUE(run_until_settled(*h, "rm_langSel"));
    EXPECT_EQ(order().front(), "es");
    EXPECT_TRUE(button("es")->sel);
}

// The room's pixels, offscreen: a missing pack greyed while offline, a ready one in colour, and
// the progress bar's front cut at the downloaded part.
TEST_F(LangRoom, LooksGreyedOfflineAndFillsTheBar) {
    open({.device = "de",
          .saved = "ru",
          .missing = {"de", "pt", "fr"},
          .video = VideoMode::Offscreen});
    h->engine().device().set_online(false);
    h->run_frames(seconds(5));
    const std::filesystem::path dir = make_temp_dir("lt-lang-shot");
    auto pixel = [&](const Image& img, double rx, double ry) {
        const Globals& gl = g();
        const int px = static_cast<int>((rx - gl.view_x) / gl.game_width * img.width);
        const int py = static_cast<int>((ry - gl.view_y) / gl.game_height * img.height);
        const std::size_t at = (static_cast<std::size_t>(py) * img.width + px) * 4;
        return std::array<int, 3>{img.rgba[at], img.rgba[at + 1], img.rgba[at + 2]};
    };
    auto chroma = [](std::array<int, 3> c) {
        return std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]});
    };
    Image shot;
    std::string why;
    ASSERT_TRUE(h->screenshot(dir / "choosing.png"));
    ASSERT_TRUE(read_png(dir / "choosing.png", shot, &why)) << why;
    // The frame's face, left of the name plate: de (missing, offline) and es (ready).
    const btn_lang* de = button("de");
    const btn_lang* es = button("es");
    EXPECT_LE(chroma(pixel(shot, de->x - 120, de->y)), 12) << "greyed";
    EXPECT_GE(chroma(pixel(shot, es->x - 120, es->y)), 60) << "in colour";

    h->engine().device().set_online(true);
    choose("de");
    ASSERT_TRUE(control().load);
    post(assets("download", 1000, 500));
    ASSERT_TRUE(h->screenshot(dir / "downloading.png"));
    ASSERT_TRUE(read_png(dir / "downloading.png", shot, &why)) << why;
    EXPECT_NE(pixel(shot, 512 - 150, 288), pixel(shot, 512 + 150, 288))
        << "the filled half differs from the empty half";
    std::error_code ec;
    if (!std::getenv("LT_KEEP_TEST_SAVES")) std::filesystem::remove_all(dir, ec);
}

}  // namespace
}  // namespace lt::test
