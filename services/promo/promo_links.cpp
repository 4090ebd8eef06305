#include "services/promo/promo_links.h"

#include "platform/runtime/engine.h"
#include "services/analytics/game_events.h"
#include "shell/globals.h"

namespace lt {

std::string promo_placeholder_link() {
    return LT_PROMO_PLACEHOLDER_LINK;
}

std::string developer_page(bool ios) {
    return ios ? LT_DEVELOPER_PAGE_IOS : LT_DEVELOPER_PAGE;
}

void other_games() {
    ez_send_event("settings", "tap_ads");
    engine().device().open_url(developer_page(g().os_config == 1));
}

}  // namespace lt
