#include "services/services_registration.h"

#include "platform/runtime/engine.h"
#include "services/ads/init_ads.h"
#include "services/ads/mediation.h"
#include "services/ads/mediation_iron.h"
#include "services/ads/test_banner.h"
#include "services/age_gate/age_input_controller.h"
#include "services/analytics/analytics.h"
#include "services/analytics/remote_config.h"
#include "services/promo/inter_promo_control.h"
#include "services/promo/ipromo_control.h"
#include "services/promo/spromo.h"
#include "shell/hooks.h"
#include "shell/rooms/room_change.h"
#include "shell/view/setup_view.h"

namespace lt {

void register_services(Engine& engine) {
    TypeRegistry& types = engine.types();
    types.add<analytics>();
    types.add<remote_config>();
    types.add<mediation>();
    types.add<mediation_iron>();
    types.add<test_banner>();
    types.add<SPromo>();
    types.add<InterPromo_control>();
    types.add<ipromo_control>();
    types.add<age_input_controller>();

    RoomRegistry& rooms = engine.rooms();
    // The interstitial curtain's room.
    rooms.add({.name = "rm_inter", .setup = [] { game_room_init("", false); }});
    // The age gate.
    rooms.add({.name = "rm_age_input", .clear_color = c_white, .setup = setup_view});

    hooks().init_ads = init_ads;
}

}  // namespace lt
