#include "shell/settings/settings.h"

#include <algorithm>
#include <cctype>

#include "platform/core/clock.h"
#include "shell/globals.h"
#include "shell/hooks.h"
#include "shell/logging.h"

namespace lt {

const std::vector<std::string> tutorial_flags{
    "tutor_platformer", "race_horn_help", "race_tutor_help", "tutor_assemble", "tutor_tracing",
    "tutor_woods",      "tutor_bridge",   "tutor_bath",      "tutor_popit"};

nlohmann::json setting_defaults() {
    nlohmann::json m = {{"remote_group", 0}, {"rate", 0},    {"music", 1},
                        {"sound", 1},        {"lang", "XX"}, {"run", 0}};
    for (const auto& flag : tutorial_flags) m[flag] = 1;
    return m;
}

nlohmann::json progress_defaults(const std::vector<std::string>& letters_order) {
    nlohmann::json m = nlohmann::json::object();
    for (const auto& letter : letters_order) m[letter] = 0;
    m["last_letter"] = letters_order.empty() ? "a" : letters_order.front();
    return m;
}

double upd_never_shown() {
    return datetime_value({2001, 6, 12, 10, 49, 15});
}

nlohmann::json upd_defaults() {
    return {{"flexible_start", 0}, {"immediate_start", 0}, {"last_showFlex", upd_never_shown()}};
}

namespace {

// A switch read from the map: 1 or 0, the default when the map lacks the key.
int read_switch(const SavedMap& map, const char* key, int fallback) {
    return map.number(key, fallback) > 0.5 ? 1 : 0;
}

// The saved language: a two-letter code or "XX"; anything else is reported and read as "XX".
std::string read_language(const SavedMap& map) {
    if (!map.has("lang")) return "XX";
    const std::string lang = map.text("lang", "");
    const bool code = lang.size() == 2 && std::islower(static_cast<unsigned char>(lang[0])) &&
                      std::islower(static_cast<unsigned char>(lang[1]));
    if (code || lang == "XX") return lang;
    logging(log_error, "setting.map: \"lang\" holds " + map.get("lang").dump() +
                           ", not a language; no language is chosen");
    return "XX";
}

}  // namespace

void get_setting() {
    Globals& gl = g();
    if (!gl.setting.load()) gl.setting.assign(setting_defaults());
    if (!gl.progress.load()) {
        gl.progress.assign(progress_defaults(gl.letters_order));
        gl.progress.save();
    }
    if (gl.updMap.load())
        gl.updMap.set("immediate_start", 0);
    else
        gl.updMap.assign(upd_defaults());
    gl.updMap.save();

    gl.auto_lang = false;
    // A settings map from an earlier build may lack a key: it reads as its default, and the map
    // is not completed.
    gl.music = read_switch(gl.setting, "music", 1);
    gl.sound = read_switch(gl.setting, "sound", 1);
    gl.current_mod = read_language(gl.setting);
    const double run = std::max(0.0, gl.setting.number("run", 0));
    gl.run_count = static_cast<int>(std::min(run, 1e9)) + 1;
    gl.setting.set("run", gl.run_count);
    gl.setting.save();

    call_hook(hooks().init_words, "init_words");
    const std::string last = gl.progress.text("last_letter", "");
    gl.current_letter = ask_hook(
        hooks().get_next_letter, "get_next_letter",
        std::find(gl.letters_order.begin(), gl.letters_order.end(), last) != gl.letters_order.end()
            ? last
            : gl.letters_order.front(),
        last);
    gl.infinite_game = false;
    gl.double_mode_rooms = {"rm_game_platformer", "rm_game_bridge"};
}

void set_setting() {
    Globals& gl = g();
    gl.setting.set("music", gl.music);
    gl.setting.set("sound", gl.sound);
    gl.setting.set("lang", gl.current_mod);
    gl.setting.save();
}

}  // namespace lt
