#pragma once
// A small deterministic synthesiser for the sound effects and music: tuned instruments written
// into a sample buffer (optionally wrapping around its end, for seamless loops), noise from a
// fixed-seed generator, and a final normalise-and-limit step.

#include <cstdint>
#include <vector>

#include "tools/asset_gen/ogg_writer.h"

namespace lt::assets {

enum class Instrument { Marimba, Bell, Pluck, Bass, Pad, Kick, Shaker, Blip };

struct Rng {
    std::uint64_t state = 0x9e3779b97f4a7c15ull;
    double next();  // 0..1
};

double midi_hz(double note);

class Mixer {
public:
    Mixer(int rate, double seconds, bool wrap)
        : rate_(rate), wrap_(wrap), buf_(static_cast<std::size_t>(rate * seconds), 0.f) {}

    // A note: start and length in seconds, midi pitch, gain.
    void note(Instrument inst, double start, double length, double pitch, double gain);
    // A pitch sweep from `from` to `to` Hz (exponential) with an exponential decay.
    void sweep(double start, double length, double from, double to, double gain);
    void noise_burst(double start, double length, double gain, double brightness);

    // Scales the peak to `peak` and softly limits; returns mono audio.
    Audio finish(double peak) const;
    int rate() const { return rate_; }

private:
    void add(std::int64_t index, float value);
    int rate_;
    bool wrap_;
    std::vector<float> buf_;
    Rng rng_;
};

}  // namespace lt::assets
