#pragma once
// The ads handle: the parent type of the live ad adapter (exactly one, persistent, from start-up
// wave two on), the only way games and transitions reach it. The contract every adapter keeps:
//   user event 10  show an interstitial now: only while the ads switch `ad` is on and `time_inter`
//                  is true; a loaded one through the ad SDK, else the in-house promo when it can
//   user event 0   hide the banner
//   user event 1   show the banner where it was placed
//   alarm 3        place and show the banner for the current room
//   alarm 5        load an interstitial unless one is loaded
//   cb_obj, cb_ev  one-shot: when the next interstitial ends (closed, or failed to show) the
//                  adapter cancels alarm 0 of `cb_obj`, performs its user event `cb_ev` and
//                  clears both
// Interstitial reports are async messages {"id": "iron_source" or "admob", "type": "inter",
// "action": "load" / "show" / "close" / "click", "sta": number}.

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/entity.h"

namespace lt {

class mediation : public Entity {
    LT_ENTITY(mediation, Entity)

    bool time_inter = true;  // the pause since the last interstitial has passed
    bool int_load = false;   // an interstitial is loaded
    EntityId cb_obj;         // callback when the next interstitial ends; none
    int cb_ev = -1;

    void on_draw() override {}

protected:
    // Performs and clears the one-shot callback (cancelling the caller's alarm 0 first).
    void run_callback();
};

// An SDK's report message, when its "id" is `sdk_id`.
struct AdReport {
    std::string type, action;
    int sta = 0;
};
std::optional<AdReport> ad_report(const Message& m, std::string_view sdk_id);

inline constexpr int mediation_show_event = 10;
inline constexpr int mediation_hide_banner_event = 0;
inline constexpr int mediation_show_banner_event = 1;
inline constexpr int mediation_place_banner_alarm = 3;
inline constexpr int mediation_load_alarm = 5;

}  // namespace lt
