#pragma once
// What Audio asks of a sound device: samples it holds, and voices that play a sample or decode a
// stream. Gains, fades, priorities and the voice limit live in Audio, once for both devices.

#include <filesystem>
#include <memory>
#include <string>

namespace lt {

class Log;
class OggFile;
struct Pcm;

// A sound effect's samples as the device holds them.
class DeviceSample {
public:
    virtual ~DeviceSample() = default;
};

struct VoiceStart {
    bool loop = false;
    float gain = 1;
    float pitch = 1;
};

// One sound playing on the device; destroying it stops the sound.
class DeviceVoice {
public:
    virtual ~DeviceVoice() = default;
    virtual void set_gain(float gain) = 0;
    virtual void set_pitch(float pitch) = 0;
    virtual void set_paused(bool paused) = 0;
    // Once per frame: the null device moves its position on, OpenAL refills stream buffers.
    virtual void update(double frame_seconds) = 0;
    virtual bool ended() const = 0;
    // Seconds from the start of the sound.
    virtual double position() const = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual const char* name() const = 0;
    virtual std::unique_ptr<DeviceSample> make_sample(const Pcm& pcm, std::string* error) = 0;
    // A voice already playing, or null (the reason in `error`).
    virtual std::unique_ptr<DeviceVoice> play_sample(const DeviceSample& sample, double seconds,
                                                     const VoiceStart& start,
                                                     std::string* error) = 0;
    // `opened` is the file already opened and checked, or null: the device opens it itself.
    virtual std::unique_ptr<DeviceVoice> play_stream(const std::filesystem::path& file,
                                                     std::unique_ptr<OggFile> opened,
                                                     double seconds, const VoiceStart& start,
                                                     std::string* error) = 0;
};

// Plays nothing; each voice's position advances by frame_seconds × pitch per update.
std::unique_ptr<AudioDevice> make_null_device();
// The default output device through OpenAL Soft, or null (the reason in `error`).
std::unique_ptr<AudioDevice> make_openal_device(Log& log, std::string* error);

}  // namespace lt
