#include "services/ads/init_ads.h"

#include "platform/runtime/engine.h"
#include "services/ads/admob_mediation_child.h"
#include "services/ads/mediation_iron.h"
#include "shell/globals.h"
#include "shell/logging.h"

namespace lt {

void init_ads() {
    Globals& gl = g();
    gl.ads_list = {
        "rm_game_popit",     "rm_game_tracing",  "rm_game_find_woods",       "rm_game_bridge",
        "rm_game_assemble",  "rm_game_coloring", "rm_game_coloring_gallery", "rm_game_race",
        "rm_game_platformer"};
    gl.game_rooms = {"rm_game_tracing",          "rm_game_find_woods", "rm_game_bridge",
                     "rm_game_platformer",       "rm_game_assemble",   "rm_game_bath",
                     "rm_game_coloring_gallery", "rm_game_popit",      "rm_game_race"};
    if (gl.current_mediation == 0)
        engine().world().create<mediation_iron>(0, 0);
    else if (gl.current_mediation == 1)
        engine().world().create<admob_mediation_child>(0, 0);
    else
        logging(log_error, "init_ads: no ad adapter " + std::to_string(gl.current_mediation));
}

}  // namespace lt
