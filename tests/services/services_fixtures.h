#pragma once
// Helpers of the services tests: a launch of the game on a save folder prepared as earlier
// launches left it, and the analytics service's output as readable lines.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/device/analytics_service.h"
#include "shell/settings/settings.h"
#include "tests/harness/harness.h"
#include "tests/shell/shell_fixtures.h"

namespace lt::test {

// "event params" per raw event that went out ("session" for a plain one), from entry `from` on.
inline std::vector<std::string> sent_lines(Engine& e, std::size_t from = 0) {
    const auto& sent = e.service<AnalyticsService>().sent();
    std::vector<std::string> out;
    for (std::size_t i = from; i < sent.size(); ++i)
        out.push_back(sent[i].event + (sent[i].params ? " " + *sent[i].params : ""));
    return out;
}

inline std::size_t sent_count(Engine& e) {
    return e.service<AnalyticsService>().sent().size();
}

// The game's `launch`-th start on a fresh save folder (`metrica`, when given, stands for the
// "metrica.map" an earlier launch left), not yet started; `prepare` runs before the start.
inline std::unique_ptr<Harness> prepared_launch(int launch, nlohmann::json metrica = nullptr) {
    HarnessOptions o;
    o.start = false;
    auto h = std::make_unique<Harness>(o);
    if (launch > 1) {
        auto setting = setting_defaults();
        setting["run"] = launch - 1;
        setting["lang"] = "en";
        write_map(h->save_dir(), "setting.map", setting);
    }
    if (!metrica.is_null()) write_map(h->save_dir(), "metrica.map", metrica);
    return h;
}

// The same, started and settled in the menu (remote configuration answered and applied).
inline std::unique_ptr<Harness> launch_in_menu(int launch, nlohmann::json metrica = nullptr) {
    auto h = prepared_launch(launch, std::move(metrica));
    h->engine().start(first_room);
    run_until_settled(*h, "rm_menu");
    return h;
}

}  // namespace lt::test
