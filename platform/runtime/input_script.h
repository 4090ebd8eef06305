#pragma once
// An input script: touches, keys and async system messages by frame number, read from a text
// file (letter-trail --input FILE). One event a line; blank lines and comments (a word that
// starts with '#' and the rest of its line) are skipped:
//   F down D X Y    touch device D (0..4) goes down at room position X, Y on frame F
//   F move D X Y    the held device D moves to X, Y
//   F up D          the held device D lifts
//   F back          the back key
//   F key NAME      a key press by its SDL key name ("Space", "Left Shift", "F1")
//   F message JSON  an async system message, a JSON object, posted on frame F
// Frames start at 1 (frame 0 is the start of the run) and never go backwards; events of one
// frame happen in line order.

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lt {

struct ScriptEvent {
    enum class Kind { Down, Move, Up, Back, Key, Message };
    Kind kind = Kind::Back;
    std::uint64_t frame = 0;
    int line = 0;
    int device = 0;          // down, move, up
    double x = 0, y = 0;     // down, move: room position
    int key = 0;             // key: SDL key code
    nlohmann::json message;  // message: the async system message (an lt::Message)
};

struct InputScript {
    std::vector<ScriptEvent> events;  // in line order, so in frame order
};

struct ScriptParse {
    std::optional<InputScript> script;  // empty: `error` says why
    std::string error;                  // "NAME:LINE: what is wrong"
};

// `name` stands for the script in error messages (the file name as the user gave it).
ScriptParse parse_input_script(std::string_view text, std::string_view name);
// Reads and parses a script file; a file that cannot be read is an error too.
ScriptParse load_input_script(const std::filesystem::path& file);

}  // namespace lt
