#pragma once
// Remote configuration (persistent, from start-up wave one): hands the service its defaults,
// applies the values one frame later and again one frame after every successful fetch: the raw
// events that may be sent (until the first apply, none) and the spacing of interstitials. Each
// applied number is reported.

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/entity.h"

namespace lt {

class remote_config : public Entity {
    LT_ENTITY(remote_config, Entity)

    bool fetch = false;  // the service has reported a successful fetch

    // Reads a key as a number from the service and reports it when it has a value.
    std::optional<double> remote_send_event(std::string_view key);

    void on_create() override;
    // 0: hands the service the defaults.
    void on_user_event(int n) override;
    // 0: applies the values.
    void on_alarm(int n) override;
    void on_async(const Message& m) override;
    void on_draw() override {}

private:
    void apply();
};

// The defaults text the service is given: "enable_metrica;[];" and the numbers as key;value.
std::string remote_defaults_text();
// Interstitial spacing in seconds from the remote "inter_timeout".
double inter_timeout_seconds(double remote_value);

}  // namespace lt
