#include "services/services_registration.h"

#include "platform/device/analytics_service.h"
#include "platform/runtime/engine.h"
#include "services/ads/admob_mediation_child.h"
#include "services/ads/init_ads.h"
#include "services/ads/inter_setup.h"
#include "services/ads/mediation.h"
#include "services/ads/mediation_iron.h"
#include "services/ads/show_inter.h"
#include "services/ads/test_banner.h"
#include "services/age_gate/age_input_btn.h"
#include "services/age_gate/age_input_confirm.h"
#include "services/age_gate/age_input_controller.h"
#include "services/age_gate/age_input_link.h"
#include "services/age_gate/age_input_list.h"
#include "services/age_gate/age_input_window.h"
#include "services/analytics/analytics.h"
#include "services/analytics/game_events.h"
#include "services/analytics/metrics.h"
#include "services/analytics/remote_config.h"
#include "services/links/btn_legal.h"
#include "services/links/links.h"
#include "services/parental_gate/cap_btn.h"
#include "services/parental_gate/captcha_dlg.h"
#include "services/promo/btn_other.h"
#include "services/promo/inter_promo_control.h"
#include "services/promo/ipromo.h"
#include "services/promo/ipromo_control.h"
#include "services/promo/promo_links.h"
#include "services/promo/spromo.h"
#include "services/promo/spromo_btn.h"
#include "services/promo/spromo_gamepad_btn.h"
#include "services/promo/spromo_panel.h"
#include "shell/hooks.h"
#include "shell/rooms/room_change.h"

namespace lt {

void register_services(Engine& engine) {
    TypeRegistry& types = engine.types();
    types.add<analytics>();
    types.add<remote_config>();
    types.add<mediation>();
    types.add<mediation_iron>();
    types.add<admob_mediation_child>();
    types.add<test_banner>();
    types.add<inter_setup>();
    types.add<SPromo>();
    types.add<InterPromo_control>();
    types.add<ipromo_control>();
    types.add<ipromo>();
    types.add<spromo_gamepad_btn>();
    types.add<spromo_panel>();
    types.add<spromo_btn>();
    types.add<btnOther>();
    types.add<age_input_controller>();
    types.add<age_input_window>();
    types.add<age_input_list>();
    types.add<age_input_btn>();
    types.add<age_input_confirm>();
    types.add<age_input_link>();
    types.add<captcha_dlg>();
    types.add<capBtn>();
    types.add<btn_legal>();
    types.add<btn_privacy>();
    types.add<btn_terms>();

    RoomRegistry& rooms = engine.rooms();
    // The interstitial curtain's room.
    rooms.add({.name = rm_inter, .setup = [] { game_room_init("", false); }});
    // The age gate.
    rooms.add({.name = rm_age_input, .clear_color = c_white, .setup = rm_age_input_setup});

    Hooks& h = hooks();
    h.init_ads = init_ads;
    h.show_rateus = show_rateus;
    h.captcha = [](EntityId caller, int success_event) { captcha(caller, success_event); };
    h.rate = rate;
    h.feedback = feedback;
    h.privacy = privacy;
    h.terms = terms;
    h.other_games = other_games;
    h.promo_take_press = [] {
        if (auto* promo = lt::engine().world().first<InterPromo_control>()) promo->take_press();
    };
    h.show_inter = [](bool curtain, EntityId obj, int event) {
        return show_inter(curtain, obj, event);
    };
    h.inter_due = [] {
        const mediation* handle = lt::engine().world().first<mediation>();
        return handle && g().ad == 1 && handle->time_inter && handle->int_load;
    };
    h.start_analytics = [] { lt::engine().service<AnalyticsService>().start(); };
    h.metrics_init = metrics_init;
    h.ez_send_event = [](const std::string& group, const std::vector<std::string>& values) {
        std::vector<std::string> args{group};
        args.insert(args.end(), values.begin(), values.end());
        ez_send_event(args);
    };
    h.metrics_first_enter_menu = [] { metrica_flag("first_enter_menu"); };
}

}  // namespace lt
