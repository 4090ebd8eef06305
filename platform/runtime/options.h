#pragma once
// The command line of letter-trail, shared by the game and the test harness.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/device.h"

namespace lt {

enum class VideoMode { Window, Offscreen, None };

struct EngineOptions {
    VideoMode video = VideoMode::Window;
    int width = 1280, height = 720;
    long frames = -1;  // run this many frames, then exit; -1 runs until the app ends
    std::string goto_room;
    std::filesystem::path screenshot;
    std::optional<std::uint64_t> seed;
    Os os = Os::Desktop;
    std::filesystem::path save_dir;
    std::filesystem::path assets_dir;
    std::string device_language = "en";
    bool realtime = false;
    bool frame_stats = false;
    bool trace = false;
    std::filesystem::path input_script;   // --input: a script of touches, keys and messages
    std::filesystem::path remote_config;  // --remote-config: the remote configuration's values
    bool list_rooms = false;              // --list-rooms: print the rooms and exit
    std::vector<long> dump_entities;      // --dump-entities: frames after which to list them
};

struct ParseResult {
    std::optional<EngineOptions> options;  // empty: exit with `exit_code`
    int exit_code = 0;
    std::string message;  // printed before exiting (help text or the error)
};

ParseResult parse_options(const std::vector<std::string>& args);
std::string usage_text();

// Defaults that depend on the machine: the save folder under XDG_DATA_HOME and the asset folder
// beside the binary.
std::filesystem::path default_save_dir();
std::filesystem::path default_assets_dir(const std::filesystem::path& executable);

}  // namespace lt
