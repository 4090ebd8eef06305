#include "shell/settings/saved_map.h"

#include "platform/runtime/engine.h"
#include "shell/logging.h"
#include "shell/utils.h"

namespace lt {

bool SavedMap::load() {
    MapLoad loaded = engine().files().load_map(file_);
    if (loaded.status == LoadStatus::Ok) {
        map_ = std::move(loaded.map);
        return true;
    }
    map_ = nlohmann::json::object();
    if (loaded.status == LoadStatus::Damaged)
        logging(log_error,
                file_ + " is damaged (" + loaded.error + "); its defaults take its place");
    return false;
}

void SavedMap::assign(nlohmann::json map) {
    map_ = map.is_object() ? std::move(map) : nlohmann::json::object();
}

bool SavedMap::has(std::string_view key) const {
    return map_.contains(key);
}

const nlohmann::json& SavedMap::get(std::string_view key) const {
    static const nlohmann::json none;
    auto it = map_.find(key);
    return it == map_.end() ? none : *it;
}

double SavedMap::number(std::string_view key, double fallback) const {
    return has(key) ? safe_real(get(key)) : fallback;
}

std::string SavedMap::text(std::string_view key, std::string_view fallback) const {
    const nlohmann::json& v = get(key);
    return v.is_string() ? v.get<std::string>() : std::string(fallback);
}

void SavedMap::set(std::string_view key, nlohmann::json value) {
    map_[std::string(key)] = std::move(value);
}

bool SavedMap::save() {
    if (engine().files().save_map(file_, map_)) return true;
    logging(log_error, "cannot save " + file_ + "; the last good file stays");
    return false;
}

}  // namespace lt
