#include "shell/startup/app_controller.h"

#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/hooks.h"
#include "shell/logging.h"
#include "shell/settings/settings.h"
#include "shell/startup/room_music.h"
#include "shell/utils.h"

namespace lt {

void app_controller::on_room_start() {
    room_music(world().room());
    if (world().room() == "rm_menu") enter_menu();
}

void app_controller::enter_menu() {
    Globals& gl = g();
    // Every third launch, when the menu follows the start-up directly.
    if (gl.run_count % 3 == 0 && first_start && gl.room_pre == "rm_start")
        call_hook(hooks().show_rateus, "show_rateus");
    Files& files = engine().files();
    if (first_start && gl.ad == 1 && !files.exists("enter.txt") && engine().device().online())
        files.write_text("enter.txt", "+");
    first_start = false;
}

void app_controller::on_room_end() {
    const std::string& room = world().room();
    if (room != "rm_free_res" && room != "rm_inter") g().room_pre = room;
}

void app_controller::on_async(const Message& m) {
    const std::string id = message_id(m);
    if (id == "Update") {
        update_message(m);
    } else if (id == "remote_config") {
        if (m.contains("fetch") && safe_real(m["fetch"]) != 0) g().remote_init = true;
    }
}

void app_controller::update_message(const Message& m) {
    SavedMap& upd = g().updMap;
    const nlohmann::json& event = m.contains("event") ? m["event"] : nlohmann::json();
    if (event == "Immediate_close") {
        upd.set("immediate_start", 1);  // written with the map's next save
    } else if (event == "Flexible_close") {
        upd.set("last_showFlex", datetime_value(engine().clock().now()));
        upd.set("flexible_start", static_cast<long long>(upd.number("flexible_start")) + 1);
        upd.save();
    } else if (event == "Last_ver") {
        dlog("last version!");
        upd.set("flexible_start", 0);
        upd.set("immediate_start", 0);
        upd.set("last_showFlex", upd_never_shown());
        upd.save();
    }
}

void app_controller::on_user_event(int n) {
    if (n == 1) call_hook(hooks().ins_dlg, "ins_dlg", std::string("no_inet"), false);
}

}  // namespace lt
