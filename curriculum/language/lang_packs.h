#pragma once
// The language room's side of the voice-pack service: the device language, the pack checks and
// download requests (every reply is logged), and the network toast of the open dialogs.

#include <string>

namespace lt {

// The device language through the platform's normaliser.
std::string device_lang();
// True when the service reports the pack "voice/<code>" present.
bool lang_pack_ready(const std::string& code);
// A pack that ships with the app: "en" and "ru".
bool lang_built_in(const std::string& code);
// Asks for the download of "voice/<code>"; true when the reply's "r" is "start".
bool request_lang_download(const std::string& code);
// "Check your network connection" through every open dialog whose toast flag is set.
void network_toast();

}  // namespace lt
