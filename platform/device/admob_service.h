#pragma once
// The second ad SDK (AdMob on the phones), a stand-in of our own over the same interstitial and
// banner machinery as the first: it answers with async system messages of "id" "admob", loads
// from the ad-unit id it is given (tests read which units were asked for), reports its own
// initialisation ({"type": "initialize", "action": "initialize"}) and moves its banner to a side
// across and a side up or down.

#include <string>
#include <vector>

#include "platform/device/ad_service.h"

namespace lt {

class AdMobService : public AdService {
public:
    explicit AdMobService(Engine& engine) : AdService(engine, "admob") {}

    // Initialises the SDK (an empty text and 0 in this game); it reports ready at once.
    void initialise(const std::string& text, int flags);
    void load_interstitial(const std::string& unit);
    void add_banner(const std::string& unit);
    void move_banner(bool right, bool bottom);

    // ---- the script, for tests ----
    // Every unit asked for, interstitials and banners, in order.
    const std::vector<std::string>& inter_units() const { return inter_units_; }
    const std::vector<std::string>& banner_units() const { return banner_units_; }

private:
    std::vector<std::string> inter_units_, banner_units_;
};

}  // namespace lt
