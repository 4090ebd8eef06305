#include "platform/audio/audio.h"

#include <algorithm>

#include "platform/audio/audio_device.h"
#include "platform/audio/ogg_file.h"
#include "platform/core/log.h"

namespace lt {
namespace {

// Float sums of frame times land a hair short of a fade's length.
constexpr double fade_epsilon = 1e-9;
constexpr double min_pitch = 0.01, max_pitch = 16;

double clamp_gain(double g) {
    return std::clamp(g, 0.0, 1.0);
}

}  // namespace

void Audio::Level::set(double to, double fade_seconds) {
    if (fade_seconds <= 0) {
        value = from = target = to;
        seconds = elapsed = 0;
        return;
    }
    from = value;
    target = to;
    seconds = fade_seconds;
    elapsed = 0;
}

void Audio::Level::advance(double dt) {
    if (seconds <= 0) return;
    elapsed += dt;
    if (elapsed >= seconds - fade_epsilon) {
        value = target;
        seconds = elapsed = 0;
    } else {
        value = from + (target - from) * (elapsed / seconds);
    }
}

Audio::Audio(std::unique_ptr<AudioDevice> device, Log& log)
    : device_(std::move(device)), log_(log) {}

Audio::~Audio() {
    // Voices before the samples they play, both before the device.
    plays_.clear();
    sounds_.clear();
    device_.reset();
}

const char* Audio::device_name() const {
    return device_->name();
}

void Audio::fail(const std::filesystem::path& file, const std::string& why, std::string* error) {
    // A missing file can be a caller's fallback; anything else is a broken asset.
    const bool missing = why == "missing file";
    log_.debug_output(std::string(missing ? "" : "[ERROR] ") + "[audio] cannot use " +
                      file.string() + ": " + why);
    if (error) *error = why;
}

SoundId Audio::load_sound(const std::filesystem::path& file, std::string* error) {
    const std::string key = file.lexically_normal().string();
    if (auto it = by_path_.find(key); it != by_path_.end()) {
        if (!it->second.id && error) *error = it->second.error;
        return it->second.id;
    }
    std::string why;
    auto pcm = decode_ogg(file, &why);
    std::unique_ptr<DeviceSample> sample;
    if (pcm) sample = device_->make_sample(*pcm, &why);
    if (!sample) {
        fail(file, why, error);
        by_path_[key] = {SoundId{}, why};
        return {};
    }
    const SoundId id{next_sound_++};
    Sound& s = sounds_[id.value];
    s.file = file;
    s.seconds = pcm->seconds();
    s.sample = std::move(sample);
    by_path_[key] = {id, {}};
    return id;
}

SoundId Audio::open_stream(const std::filesystem::path& file, std::string* error) {
    std::string why;
    auto ogg = OggFile::open(file, &why);
    if (!ogg) {
        fail(file, why, error);
        return {};
    }
    const SoundId id{next_sound_++};
    Sound& s = sounds_[id.value];
    s.stream = true;
    s.file = file;
    s.seconds = ogg->seconds();
    s.opened = std::move(ogg);
    return id;
}

void Audio::free_stream(SoundId stream) {
    const Sound* s = find(stream);
    if (!s || !s->stream) return;
    stop(stream);
    sounds_.erase(stream.value);
}

double Audio::length(SoundRef sound) const {
    const Sound* s = find(sound.is_play() ? sound_of(sound.play()) : sound.sound());
    return s ? s->seconds : 0;
}

const Audio::Sound* Audio::find(SoundId id) const {
    const auto it = sounds_.find(id.value);
    return it == sounds_.end() ? nullptr : &it->second;
}

Audio::Sound* Audio::find(SoundId id) {
    const auto it = sounds_.find(id.value);
    return it == sounds_.end() ? nullptr : &it->second;
}

const Audio::Play* Audio::find(PlayId id) const {
    if (!id) return nullptr;
    for (const Play& p : plays_)
        if (p.id == id) return &p;
    return nullptr;
}

Audio::Play* Audio::find(PlayId id) {
    return const_cast<Play*>(static_cast<const Audio*>(this)->find(id));
}

template <class F>
void Audio::each_play(SoundRef ref, F&& f) {
    if (ref.is_play()) {
        if (Play* p = find(ref.play())) f(*p);
        return;
    }
    for (Play& p : plays_)
        if (p.sound == ref.sound()) f(p);
}

float Audio::gain_of(const Play& p) const {
    const Sound* s = find(p.sound);
    return static_cast<float>(p.gain.value * (s ? s->gain.value : 1.0));
}

float Audio::pitch_of(const Play& p) const {
    const Sound* s = find(p.sound);
    return static_cast<float>(std::clamp(p.pitch * (s ? s->pitch : 1.0), min_pitch, max_pitch));
}

void Audio::apply(Play& p) {
    const float g = gain_of(p), pitch = pitch_of(p);
    if (g != p.applied_gain) p.voice->set_gain(p.applied_gain = g);
    if (pitch != p.applied_pitch) p.voice->set_pitch(p.applied_pitch = pitch);
}

bool Audio::make_room(int priority) {
    while (!plays_.empty() && static_cast<int>(plays_.size()) >= voice_limit_) {
        auto lowest =
            std::min_element(plays_.begin(), plays_.end(),
                             [](const Play& a, const Play& b) { return a.priority < b.priority; });
        if (lowest->priority > priority) return false;
        plays_.erase(lowest);
    }
    return voice_limit_ > 0;
}

PlayId Audio::play(SoundId sound, bool loop, int priority) {
    Sound* s = find(sound);
    if (!s || !make_room(priority)) return {};
    Play p;
    p.id = PlayId{next_play_++};
    p.sound = sound;
    p.priority = priority;
    p.applied_gain = gain_of(p);
    p.applied_pitch = pitch_of(p);
    const VoiceStart start{loop, p.applied_gain, p.applied_pitch};
    std::string why;
    p.voice = s->stream
                  ? device_->play_stream(s->file, std::move(s->opened), s->seconds, start, &why)
                  : device_->play_sample(*s->sample, s->seconds, start, &why);
    if (!p.voice) {
        fail(s->file, why, nullptr);
        return {};
    }
    plays_.push_back(std::move(p));
    return plays_.back().id;
}

SoundId Audio::sound_of(PlayId play) const {
    const Play* p = find(play);
    return p ? p->sound : SoundId{};
}

void Audio::stop(SoundRef sound) {
    std::erase_if(plays_, [&](const Play& p) {
        return sound.is_play() ? p.id == sound.play() : p.sound == sound.sound();
    });
}

void Audio::pause(SoundRef sound) {
    each_play(sound, [](Play& p) {
        p.paused = true;
        p.voice->set_paused(true);
    });
}

void Audio::resume(SoundRef sound) {
    each_play(sound, [](Play& p) {
        p.paused = false;
        p.voice->set_paused(false);
    });
}

void Audio::pause_all() {
    for (Play& p : plays_) {
        p.paused = true;
        p.voice->set_paused(true);
    }
}

void Audio::resume_all() {
    for (Play& p : plays_) {
        p.paused = false;
        p.voice->set_paused(false);
    }
}

void Audio::stop_all() {
    plays_.clear();
}

void Audio::set_gain(SoundRef sound, double gain, double fade_ms) {
    const double to = clamp_gain(gain), seconds = fade_ms / 1000.0;
    if (sound.is_play()) {
        if (Play* p = find(sound.play())) p->gain.set(to, seconds);
    } else if (Sound* s = find(sound.sound())) {
        s->gain.set(to, seconds);
    }
    // A change at once is heard at once, not at the end of the frame.
    if (seconds <= 0) each_play(sound, [this](Play& p) { apply(p); });
}

double Audio::gain(SoundRef sound) const {
    if (sound.is_play()) {
        const Play* p = find(sound.play());
        return p ? p->gain.value : 0;
    }
    const Sound* s = find(sound.sound());
    return s ? s->gain.value : 0;
}

void Audio::set_pitch(SoundRef sound, double pitch) {
    const double to = std::clamp(pitch, min_pitch, max_pitch);
    if (sound.is_play()) {
        if (Play* p = find(sound.play())) p->pitch = to;
    } else if (Sound* s = find(sound.sound())) {
        s->pitch = to;
    }
    each_play(sound, [this](Play& p) { apply(p); });
}

double Audio::pitch(SoundRef sound) const {
    if (sound.is_play()) {
        const Play* p = find(sound.play());
        return p ? p->pitch : 1;
    }
    const Sound* s = find(sound.sound());
    return s ? s->pitch : 1;
}

bool Audio::is_playing(SoundRef sound) const {
    if (sound.is_play()) return find(sound.play()) != nullptr;
    return std::any_of(plays_.begin(), plays_.end(),
                       [&](const Play& p) { return p.sound == sound.sound(); });
}

bool Audio::is_paused(SoundRef sound) const {
    if (sound.is_play()) {
        const Play* p = find(sound.play());
        return p && p->paused;
    }
    return std::any_of(plays_.begin(), plays_.end(),
                       [&](const Play& p) { return p.sound == sound.sound() && p.paused; });
}

double Audio::position(PlayId play) const {
    const Play* p = find(play);
    return p ? p->voice->position() : 0;
}

void Audio::set_voice_limit(int limit) {
    voice_limit_ = std::max(0, limit);
}

void Audio::update(double frame_seconds) {
    for (auto& [id, s] : sounds_) s.gain.advance(frame_seconds);
    for (Play& p : plays_) {
        p.gain.advance(frame_seconds);
        apply(p);
        p.voice->update(frame_seconds);
    }
    std::erase_if(plays_, [](const Play& p) { return p.voice->ended(); });
}

std::unique_ptr<Audio> make_audio(bool silent, Log& log) {
    if (!silent) {
        // Once the process has found no sound device it does not probe again (nor log again).
        static bool no_device = false;
        if (!no_device) {
            std::string why;
            if (auto device = make_openal_device(log, &why))
                return std::make_unique<Audio>(std::move(device), log);
            no_device = true;
            log.debug_output("[audio] " + why + ": the game runs silent");
        }
    }
    return std::make_unique<Audio>(make_null_device(), log);
}

}  // namespace lt
