// The null device: no sound, but frame-exact positions, so a line of one second ends on the 60th
// frame of a test. Stream files are still opened and checked when played, as on OpenAL.

#include <cmath>

#include "platform/audio/audio_device.h"
#include "platform/audio/ogg_file.h"

namespace lt {
namespace {

// Float sums of frame times land a hair short of a whole length.
constexpr double end_epsilon = 1e-9;

class NullSample final : public DeviceSample {};

class NullVoice final : public DeviceVoice {
public:
    NullVoice(double seconds, const VoiceStart& start)
        : length_(seconds), pitch_(start.pitch), loop_(start.loop) {}

    void set_gain(float) override {}
    void set_pitch(float pitch) override { pitch_ = pitch; }
    void set_paused(bool paused) override { paused_ = paused; }

    void update(double frame_seconds) override {
        if (paused_ || ended_) return;
        position_ += frame_seconds * pitch_;
        if (position_ < length_ - end_epsilon) return;
        if (loop_ && length_ > 0) {
            position_ = std::fmod(position_, length_);
            if (position_ > length_ - end_epsilon) position_ = 0;
        } else {
            ended_ = true;
            position_ = length_;
        }
    }

    bool ended() const override { return ended_; }
    double position() const override { return position_; }

private:
    double length_;
    double position_ = 0;
    double pitch_;
    bool loop_;
    bool paused_ = false;
    bool ended_ = false;
};

class NullDevice final : public AudioDevice {
public:
    const char* name() const override { return "null"; }

    std::unique_ptr<DeviceSample> make_sample(const Pcm&, std::string*) override {
        return std::make_unique<NullSample>();
    }

    std::unique_ptr<DeviceVoice> play_sample(const DeviceSample&, double seconds,
                                             const VoiceStart& start, std::string*) override {
        return std::make_unique<NullVoice>(seconds, start);
    }

    std::unique_ptr<DeviceVoice> play_stream(const std::filesystem::path& file,
                                             std::unique_ptr<OggFile> opened, double seconds,
                                             const VoiceStart& start, std::string* error) override {
        if (!opened && !OggFile::open(file, error)) return nullptr;
        return std::make_unique<NullVoice>(seconds, start);
    }
};

}  // namespace

std::unique_ptr<AudioDevice> make_null_device() {
    return std::make_unique<NullDevice>();
}

}  // namespace lt
