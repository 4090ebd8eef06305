#pragma once
// Reports to the analytics service. `send_event` sends a raw event with up to five parameters,
// chained as nested one-key JSON objects, when remote configuration allows the raw event;
// `ez_send_event` turns a game event (a group such as "settings" or "{letter}", then one to three
// values) into the raw event "other", headed by the install type and version and closed by the
// launch count. Values become text as logs write them: whole numbers plain, other numbers with two
// decimals, true "1", false "0".

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "shell/logging.h"

namespace lt {

// True when remote configuration lists the raw event.
bool can_send_event(std::string_view name);

// The raw event with its parameters (nothing is sent beyond five).
void send_event(std::string_view name, const std::vector<std::string>& params);
template <class... V>
void send_event(std::string_view name, const V&... params) {
    send_event(name, std::vector<std::string>{to_text(params)...});
}

// A game event as a list: the group first, then the values.
void ez_send_event(const std::vector<std::string>& args);
template <class G, class... V>
requires std::convertible_to<const G&, std::string_view>
void ez_send_event(const G& group, const V&... values) {
    ez_send_event(
        std::vector<std::string>{std::string(std::string_view(group)), to_text(values)...});
}

// Reports ("main_menu", "first_tap", button) for the first main-menu tap of the launch; false
// once it has been reported.
bool send_main_menu_frist_tap(std::string_view button);

// The parameter text of a chain: {"a":""} for one parameter, {"a":"b"} for two,
// {"a":{"b":"c"}} for three, one level deeper for each further one.
std::string event_chain(const std::vector<std::string>& params);

}  // namespace lt
