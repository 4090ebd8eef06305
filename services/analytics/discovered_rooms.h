#pragma once
// The rooms this install has entered: a data record {"rooms": {name: 1, ...}, "file_name": ...}
// kept in "discovered_rooms.map", a map file (with the platform's integrity check) whose one key
// "me" holds the record's JSON text.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace lt {

inline constexpr const char* discovered_file = "discovered_rooms.map";

// A record with no rooms yet.
nlohmann::json discovered_record();
// Writes the record into the file and returns it.
const nlohmann::json& save_struct(const nlohmann::json& record, std::string_view file);
// The record of the file; nothing when it is missing, unreadable or empty (a damaged one logged).
std::optional<nlohmann::json> load_struct(std::string_view file);

}  // namespace lt
