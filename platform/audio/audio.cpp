#include "platform/audio/audio.h"

namespace lt {
namespace {

class NullAudio final : public Audio {
public:
    void update(double) override {}
};

}  // namespace

std::unique_ptr<Audio> make_audio(bool, Log&) { return std::make_unique<NullAudio>(); }

}  // namespace lt
