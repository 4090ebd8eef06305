#include "services/age_gate/age_input_controller.h"

#include "platform/device/ad_service.h"
#include "platform/files/files.h"
#include "platform/runtime/engine.h"
#include "services/analytics/game_events.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/utils.h"

namespace lt {

void age_input_controller::on_create() {
    persistent = true;
    NameRoomMenu = "rm_menu";
    g().show_age_window = 0;
}

double consent_init() {
    const auto ini = engine().files().load_ini(consent_file);
    const auto init = ini ? ini->get("consent", "init") : std::nullopt;
    return init ? safe_real(std::string_view(*init)) : 0;
}

void age_input_controller::on_async(const Message& m) {
    if (message_id(m) != "iron_source" || message_text(m, "type") != "cmp") return;
    const std::string action = message_text(m, "action");
    if (action == "age_gate") {
        // A request after the gate was sent for in this run is not shown again.
        if (g().show_age_window == 0) g().show_age_window = 1;
    } else if (action == "consent_get") {
        if (consent_init() != 0) return;
        send_event("ads_counter", "consent", engine().service<AdService>().consent_value());
        IniFile ini = engine().files().load_ini(consent_file).value_or(IniFile{});
        ini.set("consent", "init", "1");
        if (!engine().files().save_ini(consent_file, ini))
            logging(log_error,
                    std::string("age_input_controller: could not write ") + consent_file);
    }
}

}  // namespace lt
