#include "services/ads/mediation.h"

#include "platform/engine/world.h"
#include "shell/utils.h"

namespace lt {

std::optional<AdReport> ad_report(const Message& m, std::string_view sdk_id) {
    if (message_id(m) != sdk_id) return std::nullopt;
    return AdReport{message_text(m, "type"), message_text(m, "action"),
                    static_cast<int>(safe_real(m.value("sta", nlohmann::json())))};
}

void mediation::run_callback() {
    const EntityId obj = cb_obj;
    const int ev = cb_ev;
    cb_obj = no_entity;
    cb_ev = -1;
    if (Entity* e = world().get(obj)) {
        e->set_alarm(0, 0);
        if (ev >= 0) world().perform(e, Event::user(ev));
    }
}

}  // namespace lt
