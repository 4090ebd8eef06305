#include "platform/runtime/input_script.h"

#include <SDL2/SDL.h>

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/input/input.h"

namespace lt {
namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

std::string in_quotes(std::string_view s) {
    return "'" + std::string(s) + "'";
}

// Reads one script line word by word; a word that starts with '#' ends the line.
class LineReader {
public:
    explicit LineReader(std::string_view s) : s_(s) {}

    // The next word; empty at the end of the line or at a comment.
    std::string_view word() {
        if (at_end()) return {};
        const std::size_t start = i_;
        while (i_ < s_.size() && !is_blank(s_[i_])) ++i_;
        return s_.substr(start, i_ - start);
    }
    // The rest of the line as it stands, comment included.
    std::string_view rest() {
        skip_blanks();
        return s_.substr(i_);
    }
    bool at_end() {
        skip_blanks();
        return i_ >= s_.size() || s_[i_] == '#';
    }

private:
    void skip_blanks() {
        while (i_ < s_.size() && is_blank(s_[i_])) ++i_;
    }
    std::string_view s_;
    std::size_t i_ = 0;
};

template <class T>
bool parse_number(std::string_view s, T& out) {
    const char* end = s.data() + s.size();
    const auto r = std::from_chars(s.data(), end, out);
    return !s.empty() && r.ec == std::errc() && r.ptr == end;
}

// What the parser knows between lines.
struct ParseState {
    std::uint64_t last_frame = 0;
    int last_frame_line = 0;
    std::array<bool, Input::device_count> held{};
};

// Parses one line that is not blank or a comment into `ev`; returns what is wrong, or "".
std::string parse_event(LineReader& in, ParseState& state, ScriptEvent& ev) {
    const std::string_view frame = in.word();
    if (!parse_number(frame, ev.frame)) return "bad frame number " + in_quotes(frame);
    if (ev.frame < 1) return "frame numbers start at 1";
    if (ev.frame < state.last_frame)
        return "frame " + std::to_string(ev.frame) + " is before frame " +
               std::to_string(state.last_frame) + " of line " +
               std::to_string(state.last_frame_line) + "; frames must not go backwards";

    const std::string_view command = in.word();
    if (command.empty()) return "the event is missing after the frame number";

    auto read_device = [&](std::string& error) {
        const std::string_view d = in.word();
        if (!parse_number(d, ev.device) || ev.device < 0 || ev.device >= Input::device_count)
            error = d.empty() ? "the touch device is missing"
                              : "bad touch device " + in_quotes(d) + " (0 to 4)";
        return error.empty();
    };
    auto read_position = [&](std::string& error) {
        for (double* v : {&ev.x, &ev.y}) {
            const std::string_view w = in.word();
            if (w.empty()) {
                error = "the position is missing (X Y in room units)";
                return false;
            }
            if (!parse_number(w, *v) || !std::isfinite(*v)) {
                error = "bad position " + in_quotes(w);
                return false;
            }
        }
        return true;
    };

    std::string error;
    if (command == "down" || command == "move" || command == "up") {
        ev.kind = command == "down"   ? ScriptEvent::Kind::Down
                  : command == "move" ? ScriptEvent::Kind::Move
                                      : ScriptEvent::Kind::Up;
        if (!read_device(error)) return error;
        if (ev.kind != ScriptEvent::Kind::Up && !read_position(error)) return error;
        bool& held = state.held[static_cast<std::size_t>(ev.device)];
        const std::string device = "touch device " + std::to_string(ev.device);
        if (ev.kind == ScriptEvent::Kind::Down && held) return device + " is already down";
        if (ev.kind != ScriptEvent::Kind::Down && !held) return device + " is not down";
        held = ev.kind != ScriptEvent::Kind::Up;
    } else if (command == "back") {
        ev.kind = ScriptEvent::Kind::Back;
    } else if (command == "key") {
        ev.kind = ScriptEvent::Kind::Key;
        std::string name;  // names may hold blanks: "Left Shift"
        for (std::string_view w = in.word(); !w.empty(); w = in.word())
            name += (name.empty() ? "" : " ") + std::string(w);
        if (name.empty()) return "the key name is missing (an SDL key name such as Space)";
        ev.key = SDL_GetKeyFromName(name.c_str());
        if (ev.key == SDLK_UNKNOWN) return "unknown key name " + in_quotes(name);
    } else if (command == "message") {
        ev.kind = ScriptEvent::Kind::Message;
        const std::string_view json = in.rest();
        if (json.empty() || json.front() == '#') return "the message is missing (a JSON object)";
        // A stream parse stops after the first value, so a comment may follow it.
        std::istringstream stream{std::string(json)};
        try {
            stream >> ev.message;
        } catch (const nlohmann::json::exception& e) {
            const std::string what = e.what();
            const auto column = what.find("column");
            return "bad JSON message (" +
                   (column == std::string::npos ? what : what.substr(column)) + ")";
        }
        if (!ev.message.is_object()) return "the message must be a JSON object";
        const std::string tail(std::istreambuf_iterator<char>(stream), {});
        LineReader after(tail);
        if (!after.at_end()) return "unexpected " + in_quotes(after.word()) + " after the message";
        return "";
    } else {
        return "unknown event " + in_quotes(command) + " (down, move, up, back, key or message)";
    }
    if (!in.at_end()) return "unexpected " + in_quotes(in.word()) + " at the end of the line";
    return "";
}

}  // namespace

ScriptParse parse_input_script(std::string_view text, std::string_view name) {
    InputScript script;
    ParseState state;
    int line_number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++line_number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        LineReader in(line);
        if (in.at_end()) continue;
        ScriptEvent ev;
        ev.line = line_number;
        if (std::string error = parse_event(in, state, ev); !error.empty())
            return {std::nullopt,
                    std::string(name) + ":" + std::to_string(line_number) + ": " + error};
        state.last_frame = ev.frame;
        state.last_frame_line = line_number;
        script.events.push_back(std::move(ev));
    }
    return {std::move(script), ""};
}

ScriptParse load_input_script(const std::filesystem::path& file) {
    std::error_code ec;
    std::ifstream in(file, std::ios::binary);
    if (std::filesystem::is_directory(file, ec) || !in)
        return {std::nullopt, "letter-trail: cannot read the input script " + file.string()};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return {std::nullopt, "letter-trail: cannot read the input script " + file.string()};
    return parse_input_script(text.str(), file.string());
}

}  // namespace lt
