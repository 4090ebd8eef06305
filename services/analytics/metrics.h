#pragma once
// The analytics bookkeeping: "metrica.map" (install type, version and once-per-install flags),
// the globals every report reads, and the small conversions of the report family.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/engine.h"
#include "shell/settings/saved_map.h"

namespace lt {

inline constexpr const char* app_version = "1.4.10";

// The numeric remote settings by key, in the order the defaults text lists them.
class RemoteRecord {
public:
    RemoteRecord();
    const std::vector<std::pair<std::string, double>>& entries() const { return entries_; }
    double get(std::string_view key, double fallback = 0) const;
    void set(std::string_view key, double value);
    nlohmann::ordered_json to_json() const;

private:
    std::vector<std::pair<std::string, double>> entries_;
};

struct Metrics : EngineService {
    explicit Metrics(Engine&) {}

    SavedMap metrica{"metrica.map"};
    std::string metrics_version_info;  // "inst_1.4.10+": the prefix of every game-event group
    bool metrics_main_menu_first_tap = true;
    std::string metrics_level_enter_source = "letter_play";
    std::vector<std::string> allowed_metrica_folders;  // raw events that may be sent
    RemoteRecord remote;
};

Metrics& metrics();

// Loads or creates "metrica.map" (an older version becomes "reinst" after the first launch),
// saves it and sets the globals. Start-up calls it once, after the settings.
void metrics_init();
nlohmann::json metrica_defaults();
// Sets a "metrica.map" flag to true and saves the map, the first time only.
void metrica_flag(std::string_view key);

// The first launch: `run_count` at most 1.
bool fs();
// A number from a remote value: 0 for no value or a text without a digit, else the number read
// from the text with every blank removed.
double f_real(const nlohmann::json& value);

}  // namespace lt
