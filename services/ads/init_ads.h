#pragma once

namespace lt {

// Builds the ads room lists (`ads_list`, `game_rooms`) and creates the ad adapter that
// `current_mediation` selects (start-up wave two).
void init_ads();

}  // namespace lt
