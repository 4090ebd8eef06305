#include "platform/device/admob_service.h"

namespace lt {

void AdMobService::initialise(const std::string& text, int flags) {
    init({"", flags, "", "", text});
    post({{"id", "admob"}, {"type", "initialize"}, {"action", "initialize"}});
}

void AdMobService::load_interstitial(const std::string& unit) {
    inter_units_.push_back(unit);
    AdService::load_interstitial();
}

void AdMobService::add_banner(const std::string& unit) {
    banner_units_.push_back(unit);
    AdService::add_banner();
}

void AdMobService::move_banner(bool right, bool bottom) {
    set_banner_position(right ? 1 : 3, bottom ? 5 : 4);
}

}  // namespace lt
