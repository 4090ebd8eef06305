#pragma once
// A flat key-value map held in memory and mirrored whole in its own file of the save folder,
// through the engine's atomic, checksummed map files. Loading never repairs a file: a key that
// the file lacks simply has no value, and each reader decides what that means.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace lt {

class SavedMap {
public:
    explicit SavedMap(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }

    // Reads the file into the map. False when the file is missing or damaged: the map is then
    // empty, and a damaged file is reported in the log (it is replaced at the next save).
    bool load();
    // Replaces the whole map, as a new map made with its defaults.
    void assign(nlohmann::json map);

    bool has(std::string_view key) const;
    // The key's value; null when the map lacks it.
    const nlohmann::json& get(std::string_view key) const;
    // The key's value as a number (safe_real), or `fallback` when the map lacks the key.
    double number(std::string_view key, double fallback = 0) const;
    // The key's value when it is a text, else `fallback`.
    std::string text(std::string_view key, std::string_view fallback = "") const;

    // Changes one key in memory; save() writes it.
    void set(std::string_view key, nlohmann::json value);

    // Writes the whole map. When that fails the error is logged, the last good file stays and the
    // game goes on with the map in memory.
    bool save();

    const nlohmann::json& data() const { return map_; }

private:
    std::string file_;
    nlohmann::json map_ = nlohmann::json::object();
};

}  // namespace lt
