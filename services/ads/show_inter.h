#pragma once
// Asking for an interstitial. Games and transitions never talk to the ad SDK: they ask here, and
// reach the live adapter only through the ads handle `mediation`.

#include "platform/engine/entity_id.h"

namespace lt {

// May an interstitial (or the in-house promo) be shown now? It may prepare the promo.
bool is_inter_available();

// Asks for an interstitial; true when an ad or the promo was asked for (with the curtain: the
// curtain has started). When none is available the callback (user event `callback_event` of
// `callback_obj`) runs at once. With the curtain it runs once, back in the caller's room, after
// the ad; without the curtain it never runs (the caller waits for the report message itself).
// A curtain request while a curtain is active returns false and never calls back.
bool show_inter(bool curtain = false, EntityId callback_obj = no_entity, int callback_event = -1);

}  // namespace lt
