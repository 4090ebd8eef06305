#pragma once
// The cross-promotion's links: the placeholder address a promo keeps until an entry gives its
// own, the maker's developer page in the store (build settings, services/CMakeLists.txt), and
// the settings dialog's other-apps action.

#include <string>

namespace lt {

std::string promo_placeholder_link();
// The developer page of the App Store on iOS, of Google Play elsewhere.
std::string developer_page(bool ios);

// Reports ("settings", "tap_ads") and opens the developer page of the build's configuration.
void other_games();

}  // namespace lt
