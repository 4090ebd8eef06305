#include "services/ads/init_ads.h"

#include "platform/runtime/engine.h"
#include "services/ads/mediation_iron.h"
#include "shell/globals.h"
#include "shell/logging.h"

namespace lt {

void init_ads() {
    if (g().current_mediation == 0)
        engine().world().create<mediation_iron>(0, 0);
    else
        logging(log_error, "init_ads: no ad adapter " + std::to_string(g().current_mediation));
}

}  // namespace lt
