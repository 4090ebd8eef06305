#pragma once
// Listens to the ad SDK's consent flow (persistent, from start-up wave two): when the SDK asks for
// the user's age, the next entry into the menu goes to the age gate first (once a run); when it
// has a consent value, the value is reported once per install ("consent_info").

#include <string>

#include "platform/engine/entity.h"

namespace lt {

class age_input_controller : public Entity {
    LT_ENTITY(age_input_controller, Entity)

    std::string NameRoomMenu = "rm_menu";  // the room the gate returns to

    void on_create() override;
    void on_async(const Message& m) override;
    void on_draw() override {}
};

// The consent file: INI section "consent", key "init" (1 once the consent value was reported).
inline constexpr const char* consent_file = "consent_info";

// "init" as a number: 0 when the file, the key or a number in it is missing.
double consent_init();

}  // namespace lt
