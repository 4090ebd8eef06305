// The OpenAL Soft device. Sound effects are one buffer each; a stream voice decodes its file in
// slices of `stream_chunk_frames` into a ring of buffers, a few a frame, so no frame waits on a
// whole file. OpenAL mixes on its own thread; everything here runs on the game's thread.

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <deque>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/ogg_file.h"
#include "platform/core/log.h"

namespace lt {
namespace {

// 4096 frames are 93 ms at 44.1 kHz; 8 of them keep 0.74 s queued, enough for a slow frame.
constexpr long stream_chunk_frames = 4096;
constexpr int stream_buffers = 8;
// Buffers decoded at the start of a stream; afterwards one a frame (five times what a frame
// plays at 44.1 kHz), or up to three while fewer than `stream_prefill` are queued.
constexpr int stream_prefill = 3;
constexpr int stream_catch_up_fills = 3;

ALenum format_of(int channels) {
    return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

class AlSample final : public DeviceSample {
public:
    AlSample(ALuint buffer, int rate) : buffer(buffer), rate(rate) {}
    ~AlSample() override { alDeleteBuffers(1, &buffer); }
    ALuint buffer;
    int rate;
};

class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context, Log& log)
        : device_(device), context_(context), log_(log) {}
    ~OpenAlDevice() override {
        for (ALuint s : free_sources_) alDeleteSources(1, &s);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    const char* name() const override { return "openal"; }

    std::unique_ptr<DeviceSample> make_sample(const Pcm& pcm, std::string* error) override;
    std::unique_ptr<DeviceVoice> play_sample(const DeviceSample& sample, double seconds,
                                             const VoiceStart& start, std::string* error) override;
    std::unique_ptr<DeviceVoice> play_stream(const std::filesystem::path& file,
                                             std::unique_ptr<OggFile> opened, double seconds,
                                             const VoiceStart& start, std::string* error) override;

    // A source set up for flat, unpositioned playback; 0 when the device has none left.
    ALuint take_source(const VoiceStart& start) {
        ALuint s = 0;
        if (!free_sources_.empty()) {
            s = free_sources_.back();
            free_sources_.pop_back();
        } else {
            alGetError();
            alGenSources(1, &s);
            if (alGetError() != AL_NO_ERROR) return 0;
        }
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(s, AL_POSITION, 0, 0, 0);
        alSourcef(s, AL_ROLLOFF_FACTOR, 0);
        alSourcei(s, AL_LOOPING, AL_FALSE);
        alSourcef(s, AL_GAIN, start.gain);
        alSourcef(s, AL_PITCH, start.pitch);
        return s;
    }

    void give_back(ALuint s) {
        alSourceStop(s);
        alSourcei(s, AL_BUFFER, 0);
        free_sources_.push_back(s);
    }

    Log& log() { return log_; }

private:
    ALCdevice* device_;
    ALCcontext* context_;
    Log& log_;
    std::vector<ALuint> free_sources_;
};

ALint source_state(ALuint s) {
    ALint state = AL_STOPPED;
    alGetSourcei(s, AL_SOURCE_STATE, &state);
    return state;
}

class AlSampleVoice final : public DeviceVoice {
public:
    AlSampleVoice(OpenAlDevice& device, ALuint source, int rate)
        : device_(device), source_(source), rate_(rate) {}
    ~AlSampleVoice() override { device_.give_back(source_); }

    void set_gain(float gain) override { alSourcef(source_, AL_GAIN, gain); }
    void set_pitch(float pitch) override { alSourcef(source_, AL_PITCH, pitch); }
    void set_paused(bool paused) override {
        if (paused)
            alSourcePause(source_);
        else if (source_state(source_) == AL_PAUSED)
            alSourcePlay(source_);
    }
    void update(double) override {}
    bool ended() const override { return source_state(source_) == AL_STOPPED; }
    double position() const override {
        ALint offset = 0;
        alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
        return static_cast<double>(offset) / rate_;
    }

private:
    OpenAlDevice& device_;
    ALuint source_;
    int rate_;
};

class AlStreamVoice final : public DeviceVoice {
public:
    AlStreamVoice(OpenAlDevice& device, ALuint source, std::unique_ptr<OggFile> ogg,
                  std::filesystem::path file, bool loop)
        : device_(device),
          source_(source),
          ogg_(std::move(ogg)),
          file_(std::move(file)),
          loop_(loop) {
        alGenBuffers(stream_buffers, buffers_.data());
        idle_.assign(buffers_.begin(), buffers_.end());
        scratch_.resize(static_cast<std::size_t>(stream_chunk_frames) * ogg_->channels());
    }
    ~AlStreamVoice() override {
        device_.give_back(source_);
        alDeleteBuffers(stream_buffers, buffers_.data());
    }

    // Queues the first buffers and starts; false when nothing could be decoded.
    bool start() {
        for (int i = 0; i < stream_prefill && !finished_; ++i) fill_one();
        if (queued_.empty()) return false;
        alSourcePlay(source_);
        return true;
    }

    void set_gain(float gain) override { alSourcef(source_, AL_GAIN, gain); }
    void set_pitch(float pitch) override { alSourcef(source_, AL_PITCH, pitch); }
    void set_paused(bool paused) override {
        paused_ = paused;
        if (paused)
            alSourcePause(source_);
        else if (source_state(source_) == AL_PAUSED)
            alSourcePlay(source_);
    }

    void update(double) override {
        ALint processed = 0;
        alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
        for (; processed > 0; --processed) {
            ALuint b = 0;
            alSourceUnqueueBuffers(source_, 1, &b);
            if (!queued_.empty()) {
                played_until_ = queued_.front().start + queued_.front().frames;
                queued_.pop_front();
            }
            idle_.push_back(b);
        }
        const int fills = queued_.size() < stream_prefill ? stream_catch_up_fills : 1;
        for (int i = 0; i < fills && !finished_ && !idle_.empty(); ++i) fill_one();
        // Restart after an underrun (a frame long enough to drain the queue).
        if (!paused_ && !queued_.empty() && source_state(source_) == AL_STOPPED)
            alSourcePlay(source_);
    }

    bool ended() const override {
        return finished_ && (queued_.empty() || source_state(source_) == AL_STOPPED);
    }

    double position() const override {
        const double rate = ogg_->rate();
        // Stopped (run dry after a slow frame, or at the end): all that was queued has played.
        if (source_state(source_) == AL_STOPPED)
            return (queued_.empty() ? played_until_
                                    : queued_.back().start + queued_.back().frames) /
                   rate;
        ALint offset = 0;
        alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
        // The offset counts from the first buffer still queued.
        long left = offset;
        for (const Chunk& c : queued_) {
            if (left < c.frames) return static_cast<double>(c.start + left) / rate;
            left -= c.frames;
        }
        return (queued_.empty() ? played_until_ : queued_.back().start + queued_.back().frames) /
               rate;
    }

private:
    struct Chunk {
        std::int64_t start;  // frame of the file where the buffer begins
        long frames;
    };

    void fill_one() {
        long got = 0;
        std::int64_t start = next_frame_;
        for (int attempt = 0; attempt < 4 && got == 0; ++attempt) {
            std::string why;
            got = ogg_->read(scratch_.data(), stream_chunk_frames, &why);
            if (got < 0) {
                if (!damage_logged_)
                    device_.log().debug_output("[audio] " + file_.string() + ": " + why +
                                               ", skipped");
                damage_logged_ = true;
                got = 0;
                continue;
            }
            if (got == 0) {
                if (!loop_ || !ogg_->rewind()) break;
                next_frame_ = start = 0;
            }
        }
        if (got == 0) {
            finished_ = true;
            return;
        }
        const ALuint b = idle_.back();
        idle_.pop_back();
        alBufferData(b, format_of(ogg_->channels()), scratch_.data(),
                     static_cast<ALsizei>(got * ogg_->channels() * 2), ogg_->rate());
        alSourceQueueBuffers(source_, 1, &b);
        queued_.push_back({start, got});
        next_frame_ = start + got;
    }

    OpenAlDevice& device_;
    ALuint source_;
    std::unique_ptr<OggFile> ogg_;
    std::filesystem::path file_;
    bool loop_;
    bool paused_ = false;
    bool finished_ = false;  // nothing more to decode
    bool damage_logged_ = false;
    std::array<ALuint, stream_buffers> buffers_{};
    std::vector<ALuint> idle_;
    std::deque<Chunk> queued_;
    std::vector<std::int16_t> scratch_;
    std::int64_t next_frame_ = 0;
    std::int64_t played_until_ = 0;  // the end of the last buffer taken back from the queue
};

std::unique_ptr<DeviceSample> OpenAlDevice::make_sample(const Pcm& pcm, std::string* error) {
    alGetError();
    ALuint b = 0;
    alGenBuffers(1, &b);
    alBufferData(b, format_of(pcm.channels), pcm.samples.data(),
                 static_cast<ALsizei>(pcm.samples.size() * sizeof(std::int16_t)), pcm.rate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &b);
        if (error) *error = "the device refused the samples";
        return nullptr;
    }
    return std::make_unique<AlSample>(b, pcm.rate);
}

std::unique_ptr<DeviceVoice> OpenAlDevice::play_sample(const DeviceSample& sample, double,
                                                       const VoiceStart& start,
                                                       std::string* error) {
    const auto& s = static_cast<const AlSample&>(sample);
    const ALuint source = take_source(start);
    if (!source) {
        if (error) *error = "no free voice on the device";
        return nullptr;
    }
    alSourcei(source, AL_BUFFER, static_cast<ALint>(s.buffer));
    alSourcei(source, AL_LOOPING, start.loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(source);
    return std::make_unique<AlSampleVoice>(*this, source, s.rate);
}

std::unique_ptr<DeviceVoice> OpenAlDevice::play_stream(const std::filesystem::path& file,
                                                       std::unique_ptr<OggFile> opened, double,
                                                       const VoiceStart& start,
                                                       std::string* error) {
    auto ogg = opened ? std::move(opened) : OggFile::open(file, error);
    if (!ogg) return nullptr;
    const ALuint source = take_source(start);
    if (!source) {
        if (error) *error = "no free voice on the device";
        return nullptr;
    }
    auto voice = std::make_unique<AlStreamVoice>(*this, source, std::move(ogg), file, start.loop);
    if (!voice->start()) {
        if (error) *error = "no audio could be decoded";
        return nullptr;
    }
    return voice;
}

}  // namespace

std::unique_ptr<AudioDevice> make_openal_device(Log& log, std::string* error) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        if (error) *error = "no sound device";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        if (error) *error = "the sound device refused a context";
        return nullptr;
    }
    return std::make_unique<OpenAlDevice>(device, context, log);
}

}  // namespace lt
