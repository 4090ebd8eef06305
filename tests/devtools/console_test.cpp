// The developer console as a developer drives it from the keyboard: the hotkeys, the instance
// inspector on live entities, the input line with the clipboard, the overlays, and that nothing
// of it exists on a phone.

#include <gtest/gtest.h>

#include <filesystem>

#include "devtools/console/master.h"
#include "devtools/console/screenshot_name.h"
#include "devtools/overlays/rgb.h"
#include "devtools/overlays/sfx_drawer.h"
#include "platform/device/desktop_dialogs.h"
#include "platform/device/file_dialog.h"
#include "platform/input/input.h"
#include "shell/globals.h"
#include "shell/rooms/sprite_cache.h"
#include "tests/harness/harness.h"

namespace lt::test {
namespace {

HarnessOptions in_room(const std::string& room, Os os = Os::Desktop) {
    HarnessOptions o;
    o.goto_room = room;
    o.os = os;
    return o;
}

master* console(Harness& h) {
    return h.find<master>();
}

void press(Harness& h, int key) {
    h.key(key);
    h.run_frames(1);
}

void type(Harness& h, const std::string& text) {
    h.engine().input().type_text(text);
    h.run_frames(1);
}

// Opens the focus state and picks every entity of a type, then chooses the first.
void choose_first(Harness& h, const std::string& type_name) {
    press(h, keys::keypad(3));
    type(h, type_name);
    press(h, keys::enter);
    ASSERT_EQ(console(h)->menu, master::Menu::chosen_list);
    press(h, keys::keypad(1));
    ASSERT_EQ(console(h)->menu, master::Menu::chosen_entity);
}

TEST(Console, StartUpMakesItOnDesktopWithTheDebugDrawingOn) {
    Harness h(in_room("rm_menu"));
    ASSERT_TRUE(h.run_until_room("rm_menu"));
    ASSERT_EQ(h.count("master"), 1);
    EXPECT_TRUE(g().is_debug_mode);
    EXPECT_EQ(console(h)->x, -100);
    EXPECT_EQ(console(h)->depth, -100);
    EXPECT_EQ(console(h)->menu, master::Menu::main);
}

TEST(Console, NothingOfTheToolsExistsOnAPhone) {
    for (Os os : {Os::Android, Os::Ios}) {
        Harness h(in_room("rm_menu", os));
        ASSERT_TRUE(h.run_until_room("rm_menu"));
        for (const char* type :
             {"master", "sfx_drawer", "debug_change_lang", "rgb", "path_redactor",
              "popit_debug_control", "popit_debug_bubble", "platformer_platform_debug"})
            EXPECT_EQ(h.engine().types().find(type), nullptr) << type << " on " << os_name(os);
        EXPECT_FALSE(g().is_debug_mode);
        // The console's keys do nothing there.
        press(h, keys::space);
        press(h, keys::f11);
        h.run_frames(30);
        EXPECT_EQ(h.room(), "rm_menu");
    }
}

TEST(Console, F12CyclesTheLanguageAndEntersTheRoomAgainWithoutSavingIt) {
    const struct {
        const char* from;
        const char* to;
    } cases[] = {{"XX", "ru"}, {"en", "ru"}, {"fr", "en"}, {"ru", "es"}};
    for (const auto& c : cases) {
        Harness h(in_room("rm_menu"));
        ASSERT_TRUE(h.run_until_room("rm_menu"));
        g().current_mod = c.from;
        const std::string saved = g().setting.text("lang", "");
        const auto menus = h.world().all("menu_control");
        ASSERT_EQ(menus.size(), 1u);
        const EntityId old_menu = menus[0]->id();
        press(h, keys::f12);
        EXPECT_EQ(g().current_mod, c.to) << "from " << c.from;
        ASSERT_TRUE(h.run_until(
            [&] { return h.world().get(old_menu) == nullptr && h.count("menu_control") == 1; }, 120,
            "the menu entered again"));
        EXPECT_EQ(h.room(), "rm_menu");
        EXPECT_EQ(g().setting.text("lang", ""), saved) << "the setting is not saved";
    }
}

TEST(Console, RoomKeysAndTheDebugSwitchActWhateverTheDebugMode) {
    Harness h(in_room("rm_menu"));
    ASSERT_TRUE(h.run_until_room("rm_menu"));
    press(h, keys::keypad_multiply);
    EXPECT_FALSE(g().is_debug_mode);
    press(h, keys::f2);
    EXPECT_TRUE(console(h)->draw_coords);
    // The inspector sleeps: numpad 1 opens nothing.
    press(h, keys::keypad(1));
    EXPECT_EQ(console(h)->menu, master::Menu::main);
    EXPECT_FALSE(console(h)->input);
    press(h, keys::space);
    ASSERT_TRUE(h.run_until_room("rm_path_redactor"));
    press(h, keys::f11);
    ASSERT_TRUE(h.run_until_room("rm_game_bath"));
    press(h, keys::keypad_multiply);
    EXPECT_TRUE(g().is_debug_mode);
}

TEST(Console, TheInspectorCreatesPicksMovesScalesAndRemovesALiveEntity) {
    Harness h(in_room("rm_menu"));
    ASSERT_TRUE(h.run_until_room("rm_menu"));
    h.touch_move(0, 300, 200);
    h.run_frames(1);

    // Create one at the mouse.
    press(h, keys::keypad(1));
    ASSERT_TRUE(console(h)->input);
    type(h, "static_sprite");
    EXPECT_EQ(console(h)->text, "static_sprite");
    press(h, keys::enter);
    ASSERT_EQ(h.count("static_sprite"), 1);
    Entity* made = h.world().all("static_sprite")[0];
    EXPECT_NEAR(made->x, 300, 1);
    EXPECT_NEAR(made->y, 200, 1);
    EXPECT_EQ(made->depth, -10);
    EXPECT_TRUE(h.logged("created!"));
    press(h, keys::end);
    EXPECT_FALSE(console(h)->input);

    // Pick it by its type, choose it: tinted red, its values in the help.
    choose_first(h, "static_sprite");
    EXPECT_EQ(made->image_blend, make_color_rgb(255, 0, 0));
    EXPECT_NE(console(h)->help.find("static_sprite \nX            : 300"), std::string::npos)
        << console(h)->help;

    // Move it to the mouse; the wheel scales it by 0.05 a notch.
    h.touch_move(0, 600, 400);
    h.run_frames(1);
    press(h, keys::keypad(2));
    EXPECT_NEAR(made->x, 600, 1);
    EXPECT_NEAR(made->y, 400, 1);
    h.engine().input().wheel(1);
    h.run_frames(1);
    h.engine().input().wheel(1);
    h.run_frames(1);
    h.engine().input().wheel(-1);
    h.run_frames(1);
    EXPECT_NEAR(made->image_xscale, 1.05, 1e-9);
    EXPECT_NEAR(made->image_yscale, 1.05, 1e-9);

    // A numpad key beyond the list does nothing; numpad 3 removes it and goes home.
    press(h, keys::keypad(3));
    EXPECT_EQ(h.count("static_sprite"), 0);
    EXPECT_EQ(console(h)->menu, master::Menu::main);
    EXPECT_FALSE(console(h)->focus);
    EXPECT_FALSE(console(h)->the_choosen_one.valid());
}

TEST(Console, NamesThatAreNoTypePickByTheMouseOnlyInTheFocusState) {
    Harness h(in_room("rm_menu"));
    ASSERT_TRUE(h.run_until_room("rm_menu"));
    // Destroy state without focus: a wrong name.
    press(h, keys::keypad(2));
    type(h, "no_such_type");
    press(h, keys::enter);
    EXPECT_TRUE(h.logged("No such object"));
    h.engine().input().set_typed_text("");
    type(h, "rgb");
    press(h, keys::enter);
    EXPECT_TRUE(h.logged("There is no instances of"));
    press(h, keys::end);

    // Focus state: a wrong name picks what lies near the mouse, the console excluded.
    Entity* near = h.world().create("static_sprite", 700, 300, 0);
    h.touch_move(0, 740, 300);
    h.run_frames(1);
    press(h, keys::keypad(3));
    type(h, "nothing");
    press(h, keys::enter);
    ASSERT_EQ(console(h)->menu, master::Menu::chosen_list);
    const auto& picked = console(h)->focused_instances_array;
    EXPECT_NE(std::find(picked.begin(), picked.end(), near->id()), picked.end());
    EXPECT_EQ(std::find(picked.begin(), picked.end(), console(h)->id()), picked.end());
    // A number past the picked ones does nothing.
    ASSERT_LT(picked.size(), 9u);
    press(h, keys::keypad(9));
    EXPECT_EQ(console(h)->menu, master::Menu::chosen_list);
    press(h, keys::end);
    EXPECT_EQ(console(h)->menu, master::Menu::main);
    EXPECT_FALSE(console(h)->focus);
}

TEST(Console, VariablesAreReadAndSetAndMinusOneIsAnOrdinaryValue) {
    Harness h(in_room("rm_menu"));
    ASSERT_TRUE(h.run_until_room("rm_menu"));
    Entity* e = h.world().create("static_sprite", 100, 100, 0);
    e->x = -1;
    choose_first(h, "static_sprite");
    press(h, keys::keypad(1));
    ASSERT_EQ(console(h)->menu, master::Menu::variable);
    EXPECT_NE(console(h)->help.find("input var name and press ENTER "), std::string::npos);

    // x holds -1, which is read as a value, not as "nothing read".
    type(h, "x");
    press(h, keys::enter);
    ASSERT_TRUE(console(h)->get_var.has_value());
    EXPECT_EQ(console(h)->var_name, "x");
    EXPECT_NE(console(h)->help.find("x = -1 \n"), std::string::npos) << console(h)->help;
    type(h, "12");
    press(h, keys::enter);
    EXPECT_EQ(e->x, 12) << "the next Enter sets the variable read before";
    EXPECT_NE(console(h)->help.find("x = 12 \n"), std::string::npos);

    // A text that is no number leaves a number variable alone.
    type(h, "twelve");
    press(h, keys::enter);
    EXPECT_EQ(e->x, 12);

    // End forgets the variable; an unknown name reads nothing.
    press(h, keys::end);
    EXPECT_EQ(console(h)->menu, master::Menu::chosen_entity);
    EXPECT_FALSE(console(h)->get_var.has_value());
    press(h, keys::keypad(1));
    type(h, "no_field");
    press(h, keys::enter);
    EXPECT_FALSE(console(h)->get_var.has_value());
    type(h, "image_alpha");
    press(h, keys::enter);
    type(h, "0.5");
    press(h, keys::enter);
    EXPECT_EQ(e->image_alpha, 0.5);
}

TEST(Console, TheInputLineTakesTheClipboardAndRightShiftRubsOut) {
    Harness h(in_room("rm_menu"));
    ASSERT_TRUE(h.run_until_room("rm_menu"));
    h.engine().service<DesktopDialogs>().set_clipboard("_sprite");
    press(h, keys::keypad(1));
    type(h, "static");
    h.key_down(keys::ctrl_left);
    press(h, keys::character('v'));
    h.key_up(keys::ctrl_left);
    h.run_frames(1);
    EXPECT_EQ(console(h)->text, "static_sprite");
    press(h, keys::shift_right);
    EXPECT_EQ(console(h)->text, "static_sprit");
    // A room end closes the line and goes back to the main menu.
    press(h, keys::space);
    ASSERT_TRUE(h.run_until_room("rm_path_redactor"));
    EXPECT_FALSE(console(h)->input);
    EXPECT_EQ(console(h)->menu, master::Menu::main);
    EXPECT_TRUE(h.logged("ROOM END CURRENT TIME"));
    EXPECT_TRUE(h.logged("ROOM START CURRENT TIME"));
}

TEST(Console, NumpadFourGivesTheChosenEntityAPictureFromTheFileDialog) {
    Harness h(in_room("rm_menu"));
    ASSERT_TRUE(h.run_until_room("rm_menu"));
    Entity* e = h.world().create("static_sprite", 100, 100, 0);
    choose_first(h, "static_sprite");
    FileDialog& dialog = h.engine().service<FileDialog>();
    dialog.queue_answer({});                                       // cancelled
    dialog.queue_answer(h.engine().assets_dir() / "missing.png");  // gone
    press(h, keys::keypad(4));
    press(h, keys::keypad(4));
    EXPECT_FALSE(e->sprite().valid());
    dialog.queue_answer(h.engine().assets_dir() / "UI" / "spr_gear.png");
    press(h, keys::keypad(4));
    EXPECT_TRUE(e->sprite().valid());
    ASSERT_EQ(dialog.filters_asked().size(), 3u);
    EXPECT_EQ(dialog.filters_asked()[0], "picture|*png");
}

TEST(Console, PageUpFiresTheBridgeHintAndQWalksTheRiderOnEveryDesktopBuild) {
    for (Os os : {Os::Desktop, Os::Android}) {
        Harness h(in_room("rm_game_bridge", os));
        ASSERT_TRUE(
            h.run_until([&] { return h.count("bridge_character") == 1; }, 600, "the rider"));
        h.run_frames(5);
        Entity* rider = h.world().all("bridge_character")[0];
        ASSERT_FALSE(rider->on_path());
        press(h, keys::character('q'));
        h.run_frames(1);
        EXPECT_EQ(rider->on_path(), os == Os::Desktop) << os_name(os);
        if (os != Os::Desktop) continue;
        press(h, keys::page_up);
        EXPECT_EQ(h.world().all("bridge_controller")[0]->alarm(10), 1);
    }
}

TEST(Console, ScreenshotNamesPadWithBlanks) {
    EXPECT_EQ(screenshot_name({2026, 3, 14, 9, 5, 0}), "screenshot_2026_ 3_14_ 9- 5- 0.png");
    EXPECT_EQ(screenshot_name({2026, 12, 31, 23, 59, 58}), "screenshot_2026_12_31_23-59-58.png");
}

TEST(Console, DeleteSavesTheScreenInTheSaveFolder) {
    HarnessOptions o = in_room("rm_menu");
    o.video = VideoMode::Offscreen;
    o.width = 320;
    o.height = 180;
    Harness h(o);
    ASSERT_TRUE(h.run_until_room("rm_menu"));
    const DateTime now = h.engine().clock().now();
    press(h, keys::del);
    h.run_frames(1);
    const auto file = h.save_dir() / screenshot_name(now);
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
}

TEST(Console, TheSoundListKeepsTheLastTenNames) {
    Harness h(in_room("rm_menu"));
    ASSERT_TRUE(h.run_until_room("rm_menu"));
    auto* list = h.world().create<sfx_drawer>(0, 0, -3000);
    for (int i = 0; i < 12; ++i) sfx_drawer_add("fx_" + std::to_string(i));
    sfx_drawer_add("");
    ASSERT_EQ(list->snd_names.size(), 10u);
    EXPECT_EQ(list->snd_names.front(), "fx_2");
    EXPECT_EQ(list->snd_names.back(), "fx_11");
}

TEST(Console, TheColourPickerReadsThePaletteUnderTheFingerAndLogsItOnAPress) {
    HarnessOptions o = in_room("rm_menu");
    o.video = VideoMode::Offscreen;
    Harness h(o);
    ASSERT_TRUE(h.run_until_room("rm_menu"));
    auto* picker = h.world().create<rgb>(512, 288, -1000);
    // A third of the way across the palette's middle row is pure green. The picker follows a
    // finger that holds it and keeps the last colour it read.
    const double px = 512 - 180 + 120;
    h.touch_down(0, px, 288);
    h.run_frames(2);
    h.touch_up(0);
    h.run_frames(1);
    const int red = picker->sampled_color & 0xFF, green = (picker->sampled_color >> 8) & 0xFF,
              blue = (picker->sampled_color >> 16) & 0xFF;
    EXPECT_GT(green, 220);
    EXPECT_LT(red, 30);
    EXPECT_LT(blue, 30);
    h.tap(px, 288);
    h.run_frames(2);
    EXPECT_TRUE(h.logged("RGB: " + std::to_string(red) + ", " + std::to_string(green) + ", " +
                         std::to_string(blue)));
}

TEST(Console, AFailedPictureLoadShowsAMessageBoxOnDesktopOnly) {
    for (Os os : {Os::Desktop, Os::Android}) {
        Harness h(in_room("rm_menu", os));
        ASSERT_TRUE(h.run_until_room("rm_menu"));
        load_sprite("dev_missing", "no/such/picture.png");
        loadSprite("no/such/other.png", "dev_missing_2");
        const auto& shown = h.engine().service<DesktopDialogs>().messages();
        if (os == Os::Desktop) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0], "sprite load error: no/such/picture.png");
        } else {
            EXPECT_TRUE(shown.empty());
        }
    }
}

}  // namespace
}  // namespace lt::test
