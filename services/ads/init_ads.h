#pragma once

namespace lt {

// Creates the ad adapter that `current_mediation` selects (start-up wave two).
void init_ads();

}  // namespace lt
