#include "services/analytics/discovered_rooms.h"

#include "platform/runtime/engine.h"
#include "shell/logging.h"

namespace lt {

nlohmann::json discovered_record() {
    return {{"rooms", nlohmann::json::object()}, {"file_name", discovered_file}};
}

const nlohmann::json& save_struct(const nlohmann::json& record, std::string_view file) {
    const std::string text = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!engine().files().save_map(file, {{"me", text}}))
        logging(log_error, "cannot save " + std::string(file));
    return record;
}

std::optional<nlohmann::json> load_struct(std::string_view file) {
    const MapLoad loaded = engine().files().load_map(file);
    if (loaded.status == LoadStatus::Damaged)
        logging(log_error, std::string(file) + " is damaged (" + loaded.error + "); starting anew");
    if (loaded.status != LoadStatus::Ok) return std::nullopt;
    const auto me = loaded.map.find("me");
    if (me == loaded.map.end() || !me->is_string() || me->get<std::string>().empty())
        return std::nullopt;
    auto record = nlohmann::json::parse(me->get<std::string>(), nullptr, false);
    if (!record.is_object() || !record.contains("rooms") || !record["rooms"].is_object()) {
        logging(log_error, std::string(file) + " holds no room record; starting anew");
        return std::nullopt;
    }
    return record;
}

}  // namespace lt
