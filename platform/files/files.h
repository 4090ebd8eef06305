#pragma once
// The app's private save folder: whole key-value maps with an integrity check, INI files, whole
// text files, existence and deletion. Every write goes to a temporary file that is flushed to disk
// and then renamed over the old one, so a crash or a full disk leaves the old file or the new
// one, never half of either. Names are relative to the save folder and may not leave it.

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace lt {

class Log;

enum class LoadStatus { Ok, Missing, Damaged };

struct MapLoad {
    LoadStatus status = LoadStatus::Missing;
    nlohmann::json map = nlohmann::json::object();
    std::string error;  // why a damaged file was refused
};

// Section -> key -> value.
class IniFile {
public:
    static IniFile parse(std::string_view text);
    std::string to_text() const;

    std::optional<std::string> get(const std::string& section, const std::string& key) const;
    void set(const std::string& section, const std::string& key, const std::string& value);

private:
    std::map<std::string, std::map<std::string, std::string>> sections_;
};

class Files {
public:
    Files(std::filesystem::path save_dir, Log& log);

    const std::filesystem::path& save_dir() const { return dir_; }
    // The file's full path; empty for a name that would leave the save folder.
    std::filesystem::path path_of(std::string_view name) const;

    bool exists(std::string_view name) const;
    bool remove(std::string_view name);

    std::optional<std::string> read_text(std::string_view name) const;
    bool write_text(std::string_view name, std::string_view text);

    MapLoad load_map(std::string_view name) const;
    bool save_map(std::string_view name, const nlohmann::json& map);

    std::optional<IniFile> load_ini(std::string_view name) const;
    bool save_ini(std::string_view name, const IniFile& ini);

    // Writes bytes atomically to a full path (the folder is made when missing): the bytes go to
    // "<file>.tmp", which is flushed to disk and then renamed over the file.
    static bool write_atomic(const std::filesystem::path& file, std::string_view bytes,
                             std::string* error);
    // The two halves of write_atomic, apart so tests can stop between them as a crash would.
    static bool write_temp(const std::filesystem::path& file, std::string_view bytes,
                           std::string* error);
    static bool commit_temp(const std::filesystem::path& file, std::string* error);

private:
    std::filesystem::path dir_;
    Log& log_;
};

// The map file format: a header line "LTMAP 1 <crc32 hex> <body length>" and the JSON body.
std::string encode_map_file(const nlohmann::json& map);
MapLoad decode_map_file(std::string_view bytes);
std::uint32_t crc32(std::string_view bytes);

}  // namespace lt
