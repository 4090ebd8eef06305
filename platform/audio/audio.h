#pragma once
// Audio: sound effects decoded once from OGG files and cached by path; OGG streams decoded while
// they play (music, voice lines); and the plays of both, with loop, priority, gain fades, pitch,
// pause and position. Two devices stand behind it: OpenAL Soft, and a null device whose play
// positions advance by exactly one frame's time × pitch per frame, so a sound of one second ends
// on the 60th frame of a headless run.
//
// Handles are small values and go stale instead of dangling: a SoundId is a loaded sound or an
// opened stream, a PlayId one play of it (stale once it has ended or was stopped). The controls
// take a SoundRef, either of the two: on a sound they act on the sound itself and all its plays.
// Music is best opened once as a stream and kept; a voice line is a stream opened, played once
// and freed.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace lt {

class AudioDevice;
class DeviceSample;
class DeviceVoice;
class Log;
class OggFile;

// A loaded sound effect or an opened stream; invalid (-1) when loading failed.
struct SoundId {
    int value = -1;
    bool valid() const { return value >= 0; }
    explicit operator bool() const { return valid(); }
    bool operator==(const SoundId&) const = default;
};

// One play of a sound. Ids are never reused, so a stale one is simply not playing.
struct PlayId {
    std::int64_t value = -1;
    bool valid() const { return value >= 0; }
    explicit operator bool() const { return valid(); }
    bool operator==(const PlayId&) const = default;
};

// A sound or one play of it.
class SoundRef {
public:
    SoundRef() = default;
    // Implicit, so every control takes either handle.
    SoundRef(SoundId sound) : sound_(sound) {}
    SoundRef(PlayId play) : play_(play) {}

    bool is_play() const { return play_.valid(); }
    bool valid() const { return sound_.valid() || play_.valid(); }
    SoundId sound() const { return sound_; }
    PlayId play() const { return play_; }
    bool operator==(const SoundRef&) const = default;

private:
    SoundId sound_;
    PlayId play_;
};

class Audio {
public:
    // Plays at once (paused ones count); a play beyond them makes the lowest priority give way.
    static constexpr int default_voice_limit = 64;

    Audio(std::unique_ptr<AudioDevice> device, Log& log);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // "null" or "openal".
    const char* device_name() const;

    // A sound effect decoded whole. The same path gives the same sound; a path that failed keeps
    // failing without a second decode. A missing, empty or damaged file is invalid at once, the
    // reason logged and put in `error`.
    SoundId load_sound(const std::filesystem::path& file, std::string* error = nullptr);
    // A stream: the file is checked and its length read now; each play decodes it as it plays.
    SoundId open_stream(const std::filesystem::path& file, std::string* error = nullptr);
    // Stops the stream's plays and forgets it.
    void free_stream(SoundId stream);
    // The sound's length in seconds (for a play, its sound's); 0 when unknown.
    double length(SoundRef sound) const;

    // Plays a sound; invalid when the sound is unknown, when every voice is taken by a higher
    // priority, or when the device cannot play it. A larger priority is more important; at the
    // voice limit the lowest priority (the oldest among equals) is stopped to make room.
    PlayId play(SoundId sound, bool loop = false, int priority = 10);
    SoundId sound_of(PlayId play) const;

    void stop(SoundRef sound);
    void pause(SoundRef sound);
    void resume(SoundRef sound);
    void pause_all();
    void resume_all();
    void stop_all();

    // Gain 0..1, reached in a straight line over `fade_ms` (0: at once) as frames pass. A play
    // sounds at its own gain × its sound's gain; a new play starts at its own gain 1.
    void set_gain(SoundRef sound, double gain, double fade_ms = 0);
    // The gain now (part way through a fade, the level reached).
    double gain(SoundRef sound) const;
    // Speed and pitch together (2: an octave up, over in half the time); a play's pitch
    // multiplies its sound's.
    void set_pitch(SoundRef sound, double pitch);
    double pitch(SoundRef sound) const;

    // Playing or paused: not yet ended or stopped. For a sound: any of its plays.
    bool is_playing(SoundRef sound) const;
    // For a sound: any of its plays is paused.
    bool is_paused(SoundRef sound) const;
    // Seconds into the play; 0 once it has ended or was stopped.
    double position(PlayId play) const;

    int playing_count() const { return static_cast<int>(plays_.size()); }
    void set_voice_limit(int limit);
    int voice_limit() const { return voice_limit_; }

    // Once per frame, after the frame's logic: fades, positions, stream decoding, ended plays.
    void update(double frame_seconds);

private:
    // A gain moving toward its target.
    struct Level {
        double value = 1, from = 1, target = 1, seconds = 0, elapsed = 0;
        void set(double to, double fade_seconds);
        void advance(double dt);
    };
    struct Sound {
        bool stream = false;
        std::filesystem::path file;
        double seconds = 0;
        Level gain;
        double pitch = 1;
        std::unique_ptr<DeviceSample> sample;
        // A stream's file as opened and checked, kept for its first play (a voice line's only).
        std::unique_ptr<OggFile> opened;
    };
    struct Play {
        PlayId id;
        SoundId sound;
        int priority = 0;
        bool paused = false;
        Level gain;
        double pitch = 1;
        float applied_gain = 1, applied_pitch = 1;
        std::unique_ptr<DeviceVoice> voice;
    };
    struct Cached {
        SoundId id;
        std::string error;
    };

    const Sound* find(SoundId id) const;
    Sound* find(SoundId id);
    const Play* find(PlayId id) const;
    Play* find(PlayId id);
    // The plays a ref acts on.
    template <class F>
    void each_play(SoundRef ref, F&& f);
    float gain_of(const Play& p) const;
    float pitch_of(const Play& p) const;
    void apply(Play& p);
    bool make_room(int priority);
    void fail(const std::filesystem::path& file, const std::string& why, std::string* error);

    std::unique_ptr<AudioDevice> device_;
    Log& log_;
    int next_sound_ = 0;
    std::int64_t next_play_ = 0;
    int voice_limit_ = default_voice_limit;
    std::unordered_map<int, Sound> sounds_;
    std::unordered_map<std::string, Cached> by_path_;
    std::vector<Play> plays_;  // in the order they started
};

// The null device when `silent`, else the sound card; without one the game runs on the null
// device, logged once.
std::unique_ptr<Audio> make_audio(bool silent, Log& log);

}  // namespace lt
