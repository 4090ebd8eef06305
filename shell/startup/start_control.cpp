#include "shell/startup/start_control.h"

#include <algorithm>

#include "platform/device/asset_copy.h"
#include "platform/device/voice_packs.h"
#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/hooks.h"
#include "shell/logging.h"
#include "shell/rooms/asset_manifest.h"
#include "shell/rooms/room_change.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/settings/settings.h"
#include "shell/startup/startupset.h"
#include "shell/utils.h"
#include "shell/view/setup_view.h"

namespace lt {
namespace {

constexpr const char* logo_file = "UI/logo.png";

}  // namespace

void start_control::on_create() {
    // The logo's file is decoded on the picture worker while the saved maps are read and written.
    engine().gfx().sprites().load_ahead(engine().asset(logo_file).string(),
                                        engine().service<AssetManifest>().picture(logo_file).frames);
    call_hook(hooks().start_analytics, "start_analytics");
    setup_view();
    g().remote_init = false;
    start_optimize = false;
    const Device& device = engine().device();
    assets_init = !device.is_android();
    startupset();
    logo = loadSprite(logo_file, "spr_logo");
    image_index = 0;
    image_speed = 1;

    if (device.is_desktop()) {
        world().perform(this, Event::user(1));
        world().perform(this, Event::user(0));
        set_alarm(0, 1);
        return;
    }
    ask_hook(hooks().sound.snd, "sound.snd", -4, std::string("snd_start_logo"), false, 10);
    if (device.is_android()) engine().service<AssetCopy>().start();
}

void start_control::on_end_step() {
    if (logo_ended()) return;
    image_index += image_speed;
    if (image_index >= logo_length) world().perform(this, {EventKind::AnimationEnd, 0});
}

void start_control::on_animation_end() {
    image_speed = 0;
    image_index = logo_length - 1;
    if (assets_init) wave_one();
}

void start_control::on_async(const Message& m) {
    if (message_id(m) != "assets_copy") return;
    assets_init = true;
    Files& files = engine().files();
    if (!files.exists("first_start.txt")) {
        start_optimize = true;
        files.write_text("first_start.txt", "kek");
    }
    if (logo_ended()) wave_one();
}

void start_control::on_user_event(int n) {
    if (n == 1)
        wave_one();
    else if (n == 0)
        wave_two();
}

void start_control::on_alarm(int n) {
    if (n == 0)
        first_screen();
    else if (n == 1)
        wave_two();
}

void start_control::wave_one() {
    if (wave_one_done_) return;
    wave_one_done_ = true;
    World& w = world();
    for (const char* type : {"app_controller", "mtPool", "bg", "analytics"}) ins_create(1, 1, type);
    w.create("remote_config", -100, -100, 0);
    w.create("SPromo", 0, 0, 0);
    set_alarm(1, start_optimize ? seconds(3) : 10);
}

void start_control::wave_two() {
    if (wave_two_done_) return;
    wave_two_done_ = true;
    Globals& gl = g();
    World& w = world();
    set_alarm(0, start_optimize && !gl.remote_init ? seconds(3) : 10);
    w.create("age_input_controller", 0, 0, 0);
    call_hook(hooks().init_ads, "init_ads");
    ins_create(1, 1, "InterPromo_control");
    if (gl.ipromo_enabled) w.create("ipromo_control", 0, 0, 0);
    if (engine().device().is_desktop()) {
        w.create("test_banner", 0, 0, -3000);
        w.create("master", -100, -100, -100);
        if (gl.sfx_debug) w.create("sfx_drawer", 0, 0, -3000);
    }
}

void start_control::first_screen() {
    sprite_safe_delete(logo);
    Globals& gl = g();
    std::string target;
    const std::string& mod = gl.current_mod;
    if (mod != "XX" && mod != "en" && mod != "ru") {
        const std::string rs = engine().service<VoicePacks>().check("voice/" + mod);
        dlog("use_rasc rs = " + rs);
        if (rs != VoicePacks::ready) {
            const auto answer = nlohmann::json::parse(rs, nullptr, false);
            if (answer.is_object() && answer.contains("r") && answer["r"] == "not_ready") {
                gl.update_lang = true;
                target = "rm_langSel";
            }
        }
    }
    if (target.empty() && mod == "XX") {
        const std::string device = Device::normalise_language(engine().device().language());
        if (device == "en" || device == "ru") {
            gl.current_mod = device;
            set_setting();
            target = "rm_menu";
        } else {
            target = "rm_langSel";
        }
    }
    if (target.empty()) target = "rm_menu";

    // --goto: the chosen room instead of the first screen, after the same start-up.
    const std::string& go = engine().options().goto_room;
    if (!go.empty()) {
        if (world().rooms().find(go))
            target = go;
        else
            logging(log_error, "--goto: there is no room " + go + "; going to " + target);
    }
    room_goto_ext(target);
}

void start_control::on_draw() {
    Gfx& gfx = engine().gfx();
    gfx.clear(c_white, 1);
    if (logo) {
        const double t = std::min(1.0, image_index / 30.0);
        const double grow = 1 - (1 - t) * (1 - t);
        const Sprite* s = gfx.sprites().get(logo);
        const double fit =
            s ? std::min(1.0, 420.0 / std::max(1, std::max(s->width, s->height))) : 1;
        const double scale =
            (engine().service<SpriteCache>().is_gear(logo) ? 1.5 : fit) * (0.7 + 0.3 * grow);
        gfx.draw_sprite(logo, 0, x, y,
                        {scale, scale, 0, c_white, std::min(1.0, image_index / 20.0)});
    }
    // Once remote configuration is applied and the logo stands still, the first screen need not
    // wait out its timer.
    if (g().remote_init && logo_ended() && alarm(0) > 2) set_alarm(0, 1);
}

}  // namespace lt
