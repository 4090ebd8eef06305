#include "curriculum/language/lang_packs.h"

#include <nlohmann/json.hpp>

#include "platform/device/voice_packs.h"
#include "platform/runtime/engine.h"
#include "shell/hooks.h"
#include "shell/logging.h"

namespace lt {

std::string device_lang() {
    return Device::normalise_language(engine().device().language());
}

bool lang_pack_ready(const std::string& code) {
    return engine().service<VoicePacks>().check("voice/" + code) == VoicePacks::ready;
}

bool lang_built_in(const std::string& code) {
    return code == "en" || code == "ru";
}

bool request_lang_download(const std::string& code) {
    const std::string reply = engine().service<VoicePacks>().download("voice/" + code);
    dlog(reply);
    const auto answer = nlohmann::json::parse(reply, nullptr, false);
    return answer.is_object() && answer.contains("r") && answer["r"] == "start";
}

void network_toast() {
    call_hook(hooks().dlg_push_toast, "dlg_push_toast",
              std::string("Check your network connection"));
}

}  // namespace lt
