// The dialogs: each opens by name and builds one frame later (at once when asked), closes quietly
// or by the user with its callback, through its close button, the dimmed screen or the back key
// as its table says; a newer dialog closes the older one; the banner comes back on the 40th frame
// after the last close; the settings switches dim their icons; the actions of "start_lang" and
// "settings2"; the desktop layout mode moves widgets and writes the layout table.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "curriculum/dialogs/dialog_layout.h"
#include "curriculum/dialogs/dlg.h"
#include "curriculum/dialogs/dlg_btn.h"
#include "curriculum/dialogs/dlg_widget.h"
#include "platform/device/ad_service.h"
#include "platform/input/input.h"
#include "services/ads/mediation.h"
#include "services/links/btn_legal.h"
#include "services/links/links.h"
#include "shell/globals.h"
#include "shell/hooks.h"
#include "shell/rooms/room_change.h"
#include "shell/touch/btn_close.h"
#include "shell/transitions/screen_locker.h"
#include "tests/services/services_fixtures.h"

namespace lt::test {
namespace {

// Records the user events performed on it.
class callback_probe : public Entity {
    LT_ENTITY(callback_probe, Entity)
    std::vector<int> events;
    void on_user_event(int n) override { events.push_back(n); }
    void on_draw() override {}
};

template <class T>
int count_of(Harness& h) {
    return static_cast<int>(h.all<T>().size());
}

dlg_btn* button(Harness& h, const std::string& ind) {
    for (dlg_btn* b : h.all<dlg_btn>())
        if (b->ind == ind) return b;
    return nullptr;
}

// Reports of a group and value sent from entry `from` on.
int reports(Harness& h, std::size_t from, const std::string& group, const std::string& value) {
    int n = 0;
    for (const std::string& line : sent_lines(h.engine(), from))
        if (line.find(group + "_all_sessions\":{\"" + value + "\"") != std::string::npos) ++n;
    return n;
}

TEST(Dialogs, EachDialogBuildsOneFrameLaterWithItsWidgetsAndClosingRules) {
    struct Case {
        std::string name;
        int buttons, texts, pictures;
        bool close_button;       // and so closes on the back key and the dimmed screen
    };
    const std::vector<Case> cases = {
        {"no_inet", 0, 1, 1, true},   {"exit", 1, 1, 0, true},     {"rate_us", 2, 1, 0, true},
        {"start_lang", 3, 1, 1, false}, {"settings2", 4, 0, 2, true}, {"no_such_dialog", 0, 0, 0, true},
    };
    auto h = launch_in_menu(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dlg* d = ins_dlg(c.name);
        const EntityId id = d->id();
        EXPECT_FALSE(d->visible);
        EXPECT_EQ(count_of<dlg_btn>(*h) + count_of<dlg_widget>(*h), 0) << "nothing before a frame";
        h->run_frames(1);
        ASSERT_TRUE(d->built);
        EXPECT_TRUE(d->visible);
        EXPECT_TRUE(h->world().get(d->locker)->visible) << "the screen is dimmed";
        EXPECT_LT(d->depth, h->world().get(d->locker)->depth);
        EXPECT_EQ(count_of<dlg_btn>(*h), c.buttons);
        EXPECT_EQ(count_of<dlg_text>(*h), c.texts);
        EXPECT_EQ(count_of<dlg_pic>(*h), c.pictures);
        EXPECT_EQ(count_of<btn_close>(*h), c.close_button ? 1 : 0);
        for (const Entity* w : h->all<mtObj>())
            if (w->is<dlg_btn>() || w->is<dlg_widget>()) {
                EXPECT_LT(w->depth, d->depth);
            }

        // A press on the body between the widgets keeps it open.
        h->tap(512 - 150, 287.5 + 20);
        h->run_frames(12);
        ASSERT_NE(h->world().get(id), nullptr);

        h->back();
        h->run_frames(1);
        EXPECT_EQ(h->world().get(id) == nullptr, c.close_button) << "the back key";
        if (h->world().get(id)) {
            h->tap(20, 20);  // the dimmed screen
            h->run_frames(1);
            EXPECT_NE(h->world().get(id), nullptr) << "only its buttons close it";
            h->world().perform_user(id, dlg_close_event);
        }
        h->run_frames(1);
        EXPECT_EQ(h->count("dlg") + h->count("screen_locker") + count_of<dlg_btn>(*h) +
                      count_of<dlg_widget>(*h) + count_of<btn_close>(*h),
                  0);
    }
    EXPECT_EQ(h->error_lines(), std::vector<std::string>{});
}

TEST(Dialogs, UserEventZeroClosesQuietlyAndTheUsersCloseRunsTheCallback) {
    auto h = launch_in_menu(2);
    auto* probe = h->world().create<callback_probe>(0, 0);
    struct Case {
        std::string name, how;
        std::vector<int> callbacks;
    };
    std::vector<Case> cases;
    for (const char* name : {"no_inet", "exit", "rate_us", "start_lang", "settings2"}) {
        cases.push_back({name, "event 0", {}});
        cases.push_back({name, "event 2", {7}});
    }
    for (const char* how : {"close button", "dimmed screen", "back key"})
        cases.push_back({"settings2", how, {7}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " " + c.how);
        probe->events.clear();
        dlg* d = ins_dlg(c.name, true);
        ASSERT_TRUE(d->built) << "built at once";
        d->close_callback_obj = probe->id();
        d->close_callback_event = 7;
        const EntityId id = d->id();
        const std::size_t mark = sent_count(h->engine());
        if (c.how == "event 0") h->world().perform_user(id, dlg_close_event);
        if (c.how == "event 2") h->world().perform_user(id, dlg_user_close_event);
        if (c.how == "close button") {
            const btn_close* b = h->find<btn_close>();
            EXPECT_DOUBLE_EQ(b->x, g().view_x2 - 67);
            EXPECT_DOUBLE_EQ(b->y, g().view_y + 67);
            h->tap(b->x, b->y);
        }
        if (c.how == "dimmed screen") h->tap(g().view_x + 10, g().view_y2 - 10);
        if (c.how == "back key") h->back();
        h->run_frames(12);
        EXPECT_EQ(h->world().get(id), nullptr);
        EXPECT_EQ(h->count("dlg") + h->count("screen_locker") + count_of<dlg_btn>(*h) +
                      count_of<dlg_widget>(*h) + count_of<btn_close>(*h),
                  0);
        EXPECT_EQ(probe->events, c.callbacks);
        if (c.name == "settings2") {
            EXPECT_EQ(reports(*h, mark, "settings", "exit"), 1) << "its close report";
        }
        if (c.name == "start_lang") {
            EXPECT_EQ(reports(*h, mark, "logo", "language_load_error"), 1) << "its close report";
        }
    }
}

TEST(Dialogs, TheDefaultCloseButtonSitsOnTheBodysTopRightCorner) {
    auto h = launch_in_menu(2);
    dlg* d = ins_dlg("exit", true);
    const BoundingBox body = d->bbox();
    const btn_close* b = h->find<btn_close>();
    ASSERT_NE(b, nullptr);
    EXPECT_DOUBLE_EQ(b->x, body.right - 22);
    EXPECT_DOUBLE_EQ(b->y, body.top + 60);
    EXPECT_LT(b->depth, d->depth);
}

TEST(Dialogs, ANewerDialogClosesTheOlderAndTheBannerReturnsOnlyAfterTheLast) {
    HarnessOptions o;
    o.os = Os::Android;
    o.goto_room = "rm_game_tracing";
    auto h = std::make_unique<Harness>(o);
    ASSERT_TRUE(run_until_settled(*h, "rm_game_tracing", 900));
    AdService& ads = h->engine().service<AdService>();
    ASSERT_TRUE(h->run_until([&] { return ads.banner_visible(); }, seconds(5) + 150, "the banner"));
    Entity* adapter = h->world().first<mediation>();
    auto hide_banner = [&] { h->world().perform(adapter, Event::user(mediation_hide_banner_event)); };

    // The lone dialog: back on the 40th frame after it closed.
    dlg* lone = ins_dlg("exit");
    h->run_frames(1);
    hide_banner();
    h->world().perform_user(lone->id(), dlg_close_event);
    h->run_frames(dlg_banner_return_frames - 1);
    EXPECT_FALSE(ads.banner_visible());
    h->run_frames(1);
    EXPECT_TRUE(ads.banner_visible());

    // Two: the older one closes with its report when the newer one builds, and brings nothing back.
    const std::size_t mark = sent_count(h->engine());
    dlg* older = ins_dlg("settings2", true);
    const EntityId older_id = older->id();
    h->run_frames(1);
    hide_banner();
    dlg* newer = ins_dlg("no_inet");
    EXPECT_NE(h->world().get(older_id), nullptr) << "until the newer one builds";
    h->run_frames(1);
    EXPECT_EQ(h->world().get(older_id), nullptr);
    EXPECT_EQ(h->count("dlg"), 1);
    EXPECT_EQ(h->count("screen_locker"), 1);
    EXPECT_EQ(reports(*h, mark, "settings", "exit"), 1);
    h->run_frames(dlg_banner_return_frames + 5);
    EXPECT_FALSE(ads.banner_visible());
    h->world().perform_user(newer->id(), dlg_close_event);
    h->run_frames(dlg_banner_return_frames);
    EXPECT_TRUE(ads.banner_visible());
}

TEST(Dialogs, TheSettingsSwitchesDimTheirIconsAndTheLanguageButtonLeavesWithoutAReport) {
    auto h = launch_in_menu(2);
    g().sound = 0;
    ins_dlg("settings2", true);
    dlg_btn* sound = button(*h, "dlg_settings2_btn_sound");
    dlg_btn* music = button(*h, "dlg_settings2_btn_music");
    ASSERT_TRUE(sound && music);
    EXPECT_DOUBLE_EQ(sound->spr_disp.alpha, 0.5);
    EXPECT_DOUBLE_EQ(music->spr_disp.alpha, 1);
    for (int expected : {1, 0}) {
        h->tap(sound->x, sound->y);
        h->run_frames(12);
        EXPECT_EQ(g().sound, expected);
        EXPECT_DOUBLE_EQ(sound->spr_disp.alpha, expected ? 1 : 0.5);
    }
    h->tap(music->x, music->y);
    h->run_frames(12);
    EXPECT_EQ(g().music, 0);
    EXPECT_DOUBLE_EQ(music->spr_disp.alpha, 0.5);

    const std::size_t mark = sent_count(h->engine());
    const dlg_btn* lang = button(*h, "dlg_settings2_btn_lang");
    h->tap(lang->x, lang->y);
    EXPECT_TRUE(run_until_settled(*h, "rm_langSel"));
    EXPECT_EQ(reports(*h, mark, "settings", "exit"), 0);
    EXPECT_EQ(h->count("dlg"), 0);
}

// The legal links stand beside the other-apps button. The dialog stands behind the parental gate
// already, so a tap opens the page at once; offline each opens "no_inet" instead. They go with
// the dialog.
TEST(Dialogs, TheSettingsHoldThePrivacyAndTermsLinksBesideTheOtherAppsButton) {
    auto h = launch_in_menu(2);
    const auto& urls = h->engine().device().opened_urls();
    struct Case {
        const char* link;
        bool online;
        std::string url;  // empty: "no_inet" opens
    };
    const std::vector<Case> cases = {{"btn_privacy", true, privacy_link()},
                                     {"btn_terms", true, terms_link()},
                                     {"btn_privacy", false, ""},
                                     {"btn_terms", false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.link) + (c.online ? " online" : " offline"));
        h->engine().device().set_online(c.online);
        ins_dlg("settings2", true);
        const auto links = h->world().all(c.link);
        const dlg_btn* other = button(*h, "dlg_settings2_btn_other");
        ASSERT_EQ(links.size(), 1u);
        ASSERT_NE(other, nullptr);
        const auto* link = static_cast<const btn_legal*>(links.front());
        EXPECT_FALSE(link->first_enter);
        EXPECT_LT(std::hypot(link->x - other->x, link->y - other->y), 100);
        const std::size_t opened = urls.size();
        h->tap(link->x, link->y);
        h->run_frames(20);
        EXPECT_EQ(h->count("captcha_dlg"), 0) << "no second gate";
        if (c.online) {
            ASSERT_EQ(urls.size(), opened + 1);
            EXPECT_EQ(urls.back(), c.url);
        } else {
            EXPECT_EQ(urls.size(), opened);
            const auto dialogs = h->all<dlg>();
            ASSERT_EQ(dialogs.size(), 1u);
            EXPECT_EQ(dialogs.front()->name, "no_inet");
        }
        for (dlg* d : h->all<dlg>()) h->world().perform_user(d->id(), dlg_close_event);
        h->run_frames(1);
        EXPECT_EQ(h->count("btn_legal"), 0);
    }
}

TEST(Dialogs, StartLanguageReportsAndItsEnglishButtonGoesToTheMenuInEnglish) {
    auto h = launch_in_menu(2);
    g().current_mod = "de";
    const std::size_t mark = sent_count(h->engine());
    ins_dlg("start_lang", true);
    EXPECT_EQ(reports(*h, mark, "logo", "language_load_error"), 1) << "enter";
    // Offline the retry shows the network toast and leaves the dialog open.
    h->engine().device().set_online(false);
    const dlg_btn* retry = button(*h, "dlg_start_lang_btn_retry");
    h->tap(retry->x, retry->y);
    h->run_frames(12);
    EXPECT_EQ(h->engine().device().toasts(),
              std::vector<std::string>{"Check your network connection"});
    EXPECT_EQ(h->count("dlg"), 1) << "the retry closes it only when a download starts";
    h->engine().device().set_online(true);

    const dlg_btn* english = button(*h, "dlg_start_lang_btn_default_lang");
    h->tap(english->x, english->y);
    h->run_frames(12);
    EXPECT_EQ(g().current_mod, "en");
    EXPECT_EQ(read_map(h->save_dir(), "setting.map")["lang"], "en");
    EXPECT_TRUE(run_until_settled(*h, "rm_menu"));
    EXPECT_EQ(h->count("dlg"), 0);

    ins_dlg("start_lang", true);
    const std::size_t before_choice = sent_count(h->engine());
    const dlg_btn* another = button(*h, "dlg_start_lang_btn_chose_lang");
    h->tap(another->x, another->y);
    h->run_frames(12);
    EXPECT_EQ(h->count("dlg"), 0) << "another language closes every dialog";
    EXPECT_EQ(reports(*h, before_choice, "logo", "language_load_error"), 2)
        << "language_choice, then the close report";
}

TEST(Dialogs, TheNetworkToastShowsAtMostOncePerDialogEveryThreeSeconds) {
    auto h = launch_in_menu(2);
    dlg* d = ins_dlg("start_lang", true);
    const auto& toasts = h->engine().device().toasts();
    dlg_push_toast("Check your network connection");
    dlg_push_toast("Check your network connection");
    EXPECT_EQ(toasts.size(), 1u);
    h->run_frames(seconds(3) - 1);
    dlg_push_toast("Check your network connection");
    EXPECT_EQ(toasts.size(), 1u);
    h->run_frames(1);
    EXPECT_TRUE(d->toast);
    dlg_push_toast("Check your network connection");
    EXPECT_EQ(toasts.size(), 2u);
}

std::string read_text(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Dialogs, TheDesktopLayoutModeDragsWidgetsSnapsThemAndWritesTheTable) {
    auto h = launch_in_menu(2);
    const auto project = make_temp_dir("lt_dialog_layout");
    std::filesystem::create_directories(project / "curriculum/dialogs");
    std::filesystem::copy_file(std::filesystem::path(LT_SOURCE_DIR) / layout_source,
                               project / layout_source);
    g().project_directory = project;

    ins_dlg("rate_us", true);
    h->key(keys::tab);
    h->run_frames(1);
    for (const dlg_btn* b : h->all<dlg_btn>()) EXPECT_TRUE(b->dev_mode);
    auto drag = [&](double x0, double y0, double x1, double y1) {
        h->touch_down(0, x0, y0);
        h->run_frames(1);
        for (int i = 1; i <= 5; ++i) {
            h->touch_move(0, x0 + (x1 - x0) * i / 5, y0 + (y1 - y0) * i / 5);
            h->run_frames(1);
        }
        h->touch_up(0);
        h->run_frames(1);
    };
    // A grab keeps its offset and does not click; near another button it lines up with it.
    const dlg_btn* rate = button(*h, "dlg_rate_us_btn_rate");
    const dlg_btn* feedback = button(*h, "dlg_rate_us_btn_feedback");
    drag(rate->x + 10, rate->y + 5, 410, 305);
    EXPECT_DOUBLE_EQ(rate->x, 400);
    EXPECT_DOUBLE_EQ(rate->y, 300);
    EXPECT_EQ(rate->btn_pos, 0) << "no press animation";
    drag(feedback->x, feedback->y, 406, 200);
    EXPECT_DOUBLE_EQ(feedback->x, 400) << "snapped to the rate button's x";
    const dlg_text* text = h->find<dlg_text>();
    drag(text->x, text->y, 525, 150);
    EXPECT_DOUBLE_EQ(text->x, 512) << "snapped to the centre";
    EXPECT_DOUBLE_EQ(text->y, 150);

    h->key(keys::home);
    h->run_frames(1);
    const std::string table = read_text(project / layout_source);
    EXPECT_NE(table.find("    {\"dlg_rate_us_btn_rate\", 400, 300},\n"), std::string::npos);
    EXPECT_NE(table.find("    {\"dlg_rate_us_btn_feedback\", 400, 200},\n"), std::string::npos);
    EXPECT_NE(table.find("    {\"dlg_rate_us_text\", 512, 150},\n"), std::string::npos);
    EXPECT_EQ(table.find("{\"dlg_rate_us_btn_rate\", 349, 423}"), std::string::npos);

    // An id the table lacks goes in before its end line.
    ASSERT_TRUE(write_layout_entry(project, LayoutTable::pictures, "dlg_new_pic", 10.4, 20.6));
    EXPECT_NE(read_text(project / layout_source)
                  .find("    {\"dlg_new_pic\", 10, 21},\n};  // end of pic_positions\n"),
              std::string::npos);

    // Tab again leaves the mode: a press clicks.
    h->key(keys::tab);
    h->run_frames(1);
    EXPECT_FALSE(rate->dev_mode);
    std::filesystem::remove_all(project);
}

TEST(Dialogs, TheLayoutModeIsForDesktopBuildsOnly) {
    HarnessOptions o;
    o.os = Os::Android;
    Harness h(o);
    h.run_frames(5);
    ins_dlg("exit", true);
    h.key(keys::tab);
    h.run_frames(1);
    EXPECT_FALSE(button(h, "dlg_exit_btn")->dev_mode);
}

// Every label inside its button's frame and every text inside the body, in English and Russian,
// on a 16:9 screen; the pictures go to $LT_DIALOG_SHOTS when it is set.
TEST(Dialogs, TextsFitTheirBoxesInEnglishAndRussian) {
    const char* shots = std::getenv("LT_DIALOG_SHOTS");
    for (const std::string lang : {"en", "ru"}) {
        HarnessOptions o;
        o.video = VideoMode::Offscreen;
        o.width = 1280;
        o.height = 720;
        Harness h(o);
        ASSERT_TRUE(run_until_settled(h, "rm_menu"));
        g().current_mod = lang;
        for (const std::string name : {"no_inet", "exit", "rate_us", "start_lang", "settings2"}) {
            SCOPED_TRACE(lang + " " + name);
            dlg* d = ins_dlg(name, true);
            h.run_frames(1);
            const SpriteStore& sprites = h.engine().gfx().sprites();
            for (const dlg_btn* b : h.all<dlg_btn>()) {
                const Sprite* label = sprites.get(b->spr);
                if (!label || b->ind == "dlg_settings2_btn_sound" ||
                    b->ind == "dlg_settings2_btn_music" || b->ind == "dlg_settings2_btn_other")
                    continue;
                EXPECT_LE(label->width, b->sprite_width() - 24) << b->ind;
                EXPECT_LE(label->height, b->sprite_height() - 16) << b->ind;
            }
            // Inside the body's frame (its rim is about 30 units at scale 1).
            const BoundingBox body = d->bbox();
            for (const dlg_text* t : h.all<dlg_text>()) {
                const BoundingBox box = t->bbox();
                EXPECT_GE(box.left, body.left + 30) << t->ind;
                EXPECT_LE(box.right, body.right - 30) << t->ind;
                EXPECT_GE(box.top, body.top + 30) << t->ind;
                EXPECT_LE(box.bottom, body.bottom - 30) << t->ind;
            }
            if (shots) {
                EXPECT_TRUE(h.screenshot(std::filesystem::path(shots) /
                                         ("dialog_" + name + "_" + lang + ".png")));
            }
            h.world().perform_user(d->id(), dlg_close_event);
            h.run_frames(1);
        }
    }
}

TEST(Dialogs, AMissingLayoutIdTakesTheStageCentre) {
    auto h = launch_in_menu(2);
    EXPECT_EQ(get_btn_pos("dlg_missing"), (LayoutPos{512, 288}));
    EXPECT_TRUE(h->logged("get_btn_pos return default!"));
    EXPECT_EQ(get_pic_pos("dlg_settings2_pic2"), (LayoutPos{735, 288}));
}

}  // namespace
}  // namespace lt::test
