#include "shell/sound/snd.h"

#include <filesystem>

#include "shell/globals.h"
#include "shell/hooks.h"
#include "shell/logging.h"
#include "shell/sound/snd_stream.h"
#include "shell/utils.h"

namespace lt {
namespace {

// "<folder><name>.ogg" in the assets when the file is there, else empty.
std::filesystem::path effect_file(const std::string& folder, std::string_view name) {
    const std::filesystem::path file = engine().asset(folder + std::string(name) + ".ogg");
    std::error_code ec;
    return !file.empty() && std::filesystem::is_regular_file(file, ec) ? file
                                                                       : std::filesystem::path();
}

}  // namespace

bool SoundLayer::is_asset(std::string_view name) {
    return name == menu_snd || name == actions_snd;
}

SoundId SoundLayer::asset(std::string_view name) {
    if (!is_asset(name)) return {};
    if (const auto it = assets_.find(name); it != assets_.end()) return it->second;
    const SoundId id =
        engine_.audio().open_stream(engine_.asset("sfx/" + std::string(name) + ".ogg"));
    assets_.emplace(std::string(name), id);
    return id;
}

SoundId SoundLayer::find_asset(std::string_view name) const {
    const auto it = assets_.find(name);
    return it == assets_.end() ? SoundId{} : it->second;
}

PlayId snd(std::string_view sound, bool loop, int priority, bool track) {
    if (g().music != 1 || sound.empty()) return {};
    Audio& audio = engine().audio();
    SoundLayer& layer = engine().service<SoundLayer>();
    PlayId play;
    if (SoundLayer::is_asset(sound)) {
        const SoundId id = layer.asset(sound);
        if (!id) return {};
        play = audio.play(id, loop, priority);
    } else {
        std::filesystem::path file = effect_file("sfx/", sound);
        if (file.empty() && g().sfx_debug) file = effect_file("sfx_debug/", sound);
        if (file.empty()) return {};
        play = ins_create<snd_stream>(0, 0)->start(file, sound, loop, priority);
    }
    if (track && play && sound != menu_snd && sound != actions_snd && sound != platformer_music) {
        if (layer.session) layer.session->add(audio, play);
        if (engine().world().count("sfx_drawer") > 0)
            call_hook(hooks().sfx_drawer_add, "sfx_drawer_add", std::string(sound), play.value);
    }
    return play;
}

void ss_start() {
    logging(log_debug, "ss_start call");
    SoundLayer& layer = engine().service<SoundLayer>();
    if (layer.session)
        layer.session->start();
    else
        layer.session.emplace();
}

void ss_stop() {
    logging(log_debug, "ss_stop call");
    SoundLayer& layer = engine().service<SoundLayer>();
    if (layer.session) layer.session->stop(engine().audio());
}

}  // namespace lt
