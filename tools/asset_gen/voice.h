#pragma once
// Voice lines spoken by espeak-ng's library, then trimmed of silence and brought to one loudness.
// espeak-ng keeps global state, so speaking is serialised; trimming and encoding run in parallel.

#include <string>

#include "tools/asset_gen/ogg_writer.h"

namespace lt::assets {

// Lines stay under this length: longer ones are spoken again a little faster.
inline constexpr double max_line_seconds = 4.2;

// Speaks `text` with an espeak-ng voice ("en-us", "ru", ...) in a bright, friendly register.
// Throws std::runtime_error when the voice is missing or nothing is spoken.
Audio speak(const std::string& voice, const std::string& text);

// Cuts the silence at both ends (keeping short margins), fades the edges and normalises.
Audio trim_and_normalise(const Audio& raw);

}  // namespace lt::assets
