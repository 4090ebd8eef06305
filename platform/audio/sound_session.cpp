#include "platform/audio/sound_session.h"

namespace lt {

void SoundSession::add(const Audio& audio, PlayId play) {
    std::erase_if(plays_, [&](PlayId p) { return !audio.is_playing(p); });
    if (play) plays_.push_back(play);
}

void SoundSession::stop(Audio& audio) {
    for (PlayId p : plays_) audio.stop(p);
    plays_.clear();
}

}  // namespace lt
