#include "platform/runtime/options.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace lt {
namespace fs = std::filesystem;

namespace {

bool parse_long(const std::string& s, long& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e;
}

bool parse_size(const std::string& s, int& w, int& h) {
    const auto x = s.find('x');
    if (x == std::string::npos) return false;
    long a = 0, b = 0;
    if (!parse_long(s.substr(0, x), a) || !parse_long(s.substr(x + 1), b)) return false;
    if (a < 1 || b < 1 || a > 16384 || b > 16384) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

// "F[,F...]": frame numbers 0 or more, kept sorted and once each.
bool parse_frames(const std::string& s, std::vector<long>& out) {
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = std::min(s.find(',', from), s.size());
        long n = 0;
        if (!parse_long(s.substr(from, comma - from), n) || n < 0) return false;
        out.push_back(n);
        if (comma == s.size()) break;
        from = comma + 1;
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return true;
}

}  // namespace

std::string usage_text() {
    return "Usage: letter-trail [options]\n"
           "  --video=window|offscreen|none  window (default), offscreen frames, or no drawing\n"
           "  --size WxH          window size in pixels (default 1280x720)\n"
           "  --frames N          run N frames, print 'room NAME frame N' and exit\n"
           "  --goto ROOM         go to ROOM instead of the first screen after start-up\n"
           "  --screenshot FILE   write the last frame as a PNG file\n"
           "  --seed N            seed the random generator with N\n"
           "  --os NAME           platform profile: desktop, android or ios\n"
           "  --save-dir DIR      the private save folder\n"
           "  --assets DIR        the generated asset folder\n"
           "  --lang XX           the device language (two letters)\n"
           "  --realtime          pace offscreen and headless runs at 60 frames a second\n"
           "  --frame-stats       print per-frame update and draw times at exit\n"
           "  --trace             print room starts and first entity creations\n"
           "  --input FILE        replay the touches, keys and messages of a script\n"
           "  --remote-config FILE  the remote configuration's server values (JSON)\n"
           "  --list-rooms        print the rooms and exit\n"
           "  --dump-entities F[,F...]  after each frame F print one line per live entity:\n"
           "                      'frame F entity TYPE ID X Y DEPTH VISIBLE SPRITE ANIMATION'\n"
           "  --help              this text\n";
}

ParseResult parse_options(const std::vector<std::string>& args) {
    EngineOptions o;
    auto error = [](std::string why) {
        return ParseResult{std::nullopt, 2, "letter-trail: " + why + "\n" + usage_text()};
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string a = args[i];
        std::string value;
        const auto eq = a.find('=');
        bool has_inline = false;
        if (a.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = a.substr(eq + 1);
            a = a.substr(0, eq);
            has_inline = true;
        }
        auto next = [&](std::string& out) {
            if (has_inline) {
                out = value;
                return true;
            }
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") return {std::nullopt, 0, usage_text()};
        if (a == "--realtime") { o.realtime = true; continue; }
        if (a == "--frame-stats") { o.frame_stats = true; continue; }
        if (a == "--trace") { o.trace = true; continue; }
        if (a == "--list-rooms") { o.list_rooms = true; continue; }
        const bool takes_value = a == "--video" || a == "--size" || a == "--frames" ||
                                 a == "--goto" || a == "--screenshot" || a == "--seed" ||
                                 a == "--os" || a == "--save-dir" || a == "--assets" ||
                                 a == "--lang" || a == "--input" || a == "--remote-config" ||
                                 a == "--dump-entities";
        if (!takes_value) return error("unknown option " + args[i]);
        if (!next(v)) return error(a + " needs a value");
        if (a == "--video") {
            if (v == "window") o.video = VideoMode::Window;
            else if (v == "offscreen") o.video = VideoMode::Offscreen;
            else if (v == "none") o.video = VideoMode::None;
            else return error("bad --video value " + v);
        } else if (a == "--size") {
            if (!parse_size(v, o.width, o.height)) return error("bad --size value " + v);
        } else if (a == "--frames") {
            long n = 0;
            if (!parse_long(v, n) || n < 1) return error("bad --frames value " + v);
            o.frames = n;
        } else if (a == "--goto") {
            if (v.empty()) return error("bad --goto value");
            o.goto_room = v;
        } else if (a == "--screenshot") {
            if (v.empty()) return error("bad --screenshot value");
            o.screenshot = v;
        } else if (a == "--seed") {
            long n = 0;
            if (!parse_long(v, n) || n < 0) return error("bad --seed value " + v);
            o.seed = static_cast<std::uint64_t>(n);
        } else if (a == "--os") {
            if (!parse_os(v, o.os)) return error("bad --os value " + v);
        } else if (a == "--save-dir") {
            if (v.empty()) return error("bad --save-dir value");
            o.save_dir = v;
        } else if (a == "--assets") {
            if (v.empty()) return error("bad --assets value");
            o.assets_dir = v;
        } else if (a == "--lang") {
            if (v.size() != 2 || !std::isalpha(static_cast<unsigned char>(v[0])) ||
                !std::isalpha(static_cast<unsigned char>(v[1])))
                return error("bad --lang value " + v);
            o.device_language = v;
        } else if (a == "--input") {
            if (v.empty()) return error("bad --input value");
            o.input_script = v;
        } else if (a == "--remote-config") {
            if (v.empty()) return error("bad --remote-config value");
            o.remote_config = v;
        } else if (a == "--dump-entities") {
            if (!parse_frames(v, o.dump_entities)) return error("bad --dump-entities value " + v);
        }
    }
    if (!o.screenshot.empty() && o.video == VideoMode::None)
        return error("--screenshot needs --video=window or --video=offscreen");
    return {o, 0, ""};
}

fs::path default_save_dir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / "letter-trail";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "letter-trail";
    return fs::current_path() / "letter-trail-save";
}

fs::path default_assets_dir(const fs::path& executable) {
    std::error_code ec;
    const fs::path beside = fs::weakly_canonical(executable, ec).parent_path() / ".." / ".." / "assets";
    if (fs::is_directory(beside, ec)) return fs::weakly_canonical(beside, ec);
    return fs::current_path() / "build" / "assets";
}

}  // namespace lt
