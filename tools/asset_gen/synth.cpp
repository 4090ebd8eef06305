#include "tools/asset_gen/synth.h"

#include <algorithm>
#include <cmath>

namespace lt::assets {

double Rng::next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return (state >> 11) * (1.0 / 9007199254740992.0);
}

double midi_hz(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

void Mixer::add(std::int64_t index, float value) {
    const auto n = static_cast<std::int64_t>(buf_.size());
    if (wrap_) {
        index %= n;
        if (index < 0) index += n;
    } else if (index < 0 || index >= n) {
        return;
    }
    buf_[static_cast<std::size_t>(index)] += value;
}

void Mixer::note(Instrument inst, double start, double length, double pitch, double gain) {
    const double hz = midi_hz(pitch);
    struct Partial {
        double ratio, amp, decay;  // decay in seconds (time constant)
    };
    std::vector<Partial> partials;
    double attack = 0.004, release = 0.05, tail = 0;
    switch (inst) {
        case Instrument::Marimba:
            partials = {{1, 1, 0.35}, {3.93, 0.18, 0.06}, {9.2, 0.05, 0.02}};
            tail = 0.5;
            break;
        case Instrument::Bell:
            partials = {{1, 1, 0.9}, {2.76, 0.35, 0.35}, {5.4, 0.15, 0.15}, {8.93, 0.06, 0.08}};
            tail = 1.2;
            break;
        case Instrument::Pluck:
            partials = {{1, 1, 0.25}, {2, 0.45, 0.14}, {3, 0.22, 0.09}, {4, 0.1, 0.06}};
            tail = 0.35;
            break;
        case Instrument::Bass:
            partials = {{1, 1, 0.6}, {2, 0.3, 0.3}, {3, 0.08, 0.2}};
            attack = 0.008;
            release = 0.08;
            break;
        case Instrument::Pad:
            partials = {{1, 0.6, 8}, {1.003, 0.5, 8}, {2, 0.18, 6}, {3, 0.07, 4}, {0.5, 0.2, 8}};
            attack = 0.12;
            release = 0.25;
            break;
        case Instrument::Blip:
            partials = {{1, 1, 0.05}, {2, 0.2, 0.03}};
            attack = 0.002;
            tail = 0.1;
            break;
        case Instrument::Kick:
            sweep(start, 0.16, 140, 48, gain);
            return;
        case Instrument::Shaker:
            noise_burst(start, 0.05, gain, 0.9);
            return;
    }
    const double total = length + std::max(release, tail);
    const auto first = static_cast<std::int64_t>(std::llround(start * rate_));
    const auto count = static_cast<std::int64_t>(total * rate_);
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = double(i) / rate_;
        double env = std::min(1.0, t / attack);
        if (tail == 0 && t > length) env *= std::max(0.0, 1 - (t - length) / release);
        if (tail > 0 && t > length + tail - 0.03) env *= std::max(0.0, (length + tail - t) / 0.03);
        double v = 0;
        for (const auto& p : partials)
            v += p.amp * std::exp(-t / p.decay) * std::sin(2 * M_PI * hz * p.ratio * t);
        add(first + i, static_cast<float>(v * env * gain));
    }
}

void Mixer::sweep(double start, double length, double from, double to, double gain) {
    const auto first = static_cast<std::int64_t>(std::llround(start * rate_));
    const auto count = static_cast<std::int64_t>(length * rate_);
    double phase = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = double(i) / rate_;
        const double hz = from * std::pow(to / from, t / length);
        phase += 2 * M_PI * hz / rate_;
        const double env = std::min(1.0, t / 0.002) * std::exp(-t / (length * 0.35));
        add(first + i, static_cast<float>(std::sin(phase) * env * gain));
    }
}

void Mixer::noise_burst(double start, double length, double gain, double brightness) {
    const auto first = static_cast<std::int64_t>(std::llround(start * rate_));
    const auto count = static_cast<std::int64_t>(length * rate_);
    double prev = 0, low = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        const double t = double(i) / rate_;
        const double white = rng_.next() * 2 - 1;
        low += (white - low) * 0.3;
        const double high = white - prev;  // brighter
        prev = white;
        const double v = brightness * high + (1 - brightness) * low;
        const double env = std::min(1.0, t / 0.002) * std::exp(-t / (length * 0.3));
        add(first + i, static_cast<float>(v * env * gain));
    }
}

Audio Mixer::finish(double peak) const {
    float max = 0;
    for (float v : buf_) max = std::max(max, std::abs(v));
    Audio a;
    a.rate = rate_;
    a.channels = 1;
    a.samples.resize(buf_.size());
    // Soft saturation that keeps the loudest sample at `peak`.
    const double drive = 1.5, norm = std::tanh(drive);
    for (std::size_t i = 0; i < buf_.size(); ++i)
        a.samples[i] =
            max > 0 ? static_cast<float>(std::tanh(drive * buf_[i] / max) / norm * peak) : 0.f;
    return a;
}

}  // namespace lt::assets
