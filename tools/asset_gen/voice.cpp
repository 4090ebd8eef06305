#include "tools/asset_gen/voice.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

namespace lt::assets {

namespace {

std::mutex espeak_mutex;
std::vector<short>* capture = nullptr;
int espeak_rate = 0;

int on_samples(short* wav, int count, espeak_EVENT*) {
    if (wav && capture) capture->insert(capture->end(), wav, wav + count);
    return 0;
}

Audio speak_at(const std::string& voice, const std::string& text, int words_per_minute) {
    std::lock_guard lock(espeak_mutex);
    if (espeak_rate == 0) {
        espeak_rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
        if (espeak_rate <= 0) throw std::runtime_error("espeak-ng does not start");
        espeak_SetSynthCallback(on_samples);
    }
    const std::string name = voice + "+f3";
    if (espeak_SetVoiceByName(name.c_str()) != EE_OK &&
        espeak_SetVoiceByName(voice.c_str()) != EE_OK)
        throw std::runtime_error("espeak-ng has no voice " + voice);
    espeak_SetParameter(espeakRATE, words_per_minute, 0);
    espeak_SetParameter(espeakPITCH, 62, 0);
    espeak_SetParameter(espeakRANGE, 70, 0);
    std::srand(0x5eed);  // espeak-ng draws noise from rand()
    std::vector<short> samples;
    capture = &samples;
    const espeak_ERROR err = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                          espeakCHARS_UTF8, nullptr, nullptr);
    espeak_Synchronize();
    capture = nullptr;
    if (err != EE_OK || samples.empty())
        throw std::runtime_error("espeak-ng speaks nothing for \"" + text + "\"");
    Audio a;
    a.rate = espeak_rate;
    a.channels = 1;
    a.samples.reserve(samples.size());
    for (short s : samples) a.samples.push_back(s / 32768.0f);
    return a;
}

}  // namespace

Audio speak(const std::string& voice, const std::string& text) {
    int wpm = 150;
    Audio a = trim_and_normalise(speak_at(voice, text, wpm));
    for (int tries = 0; a.seconds() > max_line_seconds && tries < 4; ++tries) {
        wpm = std::min(260, static_cast<int>(wpm * a.seconds() / (max_line_seconds - 0.3)) + 5);
        a = trim_and_normalise(speak_at(voice, text, wpm));
    }
    if (a.seconds() > max_line_seconds)
        throw std::runtime_error("\"" + text + "\" lasts " + std::to_string(a.seconds()) + " s");
    return a;
}

Audio trim_and_normalise(const Audio& raw) {
    const auto& s = raw.samples;
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::abs(v));
    if (peak <= 0) throw std::runtime_error("silent voice line");
    const float threshold = peak * 0.03f;
    std::size_t first = 0, last = s.size();
    while (first < s.size() && std::abs(s[first]) < threshold) ++first;
    while (last > first && std::abs(s[last - 1]) < threshold) --last;
    const auto before = static_cast<std::size_t>(0.03 * raw.rate);
    const auto after = static_cast<std::size_t>(0.09 * raw.rate);
    first = first > before ? first - before : 0;
    last = std::min(s.size(), last + after);

    Audio out;
    out.rate = raw.rate;
    out.channels = 1;
    out.samples.assign(s.begin() + static_cast<std::ptrdiff_t>(first),
                       s.begin() + static_cast<std::ptrdiff_t>(last));
    // Loudness: the RMS to -17 dBFS, the peak at most -1 dBFS.
    double sum = 0;
    for (float v : out.samples) sum += double(v) * v;
    const double rms = std::sqrt(sum / std::max<std::size_t>(1, out.samples.size()));
    double gain = std::pow(10.0, -17.0 / 20) / std::max(rms, 1e-9);
    gain = std::min(gain, std::pow(10.0, -1.0 / 20) / peak);
    const std::size_t n = out.samples.size();
    const std::size_t fade_in = std::min<std::size_t>(n / 4, raw.rate * 8 / 1000);
    const std::size_t fade_out = std::min<std::size_t>(n / 4, raw.rate * 40 / 1000);
    for (std::size_t i = 0; i < n; ++i) {
        double env = 1;
        if (i < fade_in) env = double(i) / fade_in;
        if (i >= n - fade_out) env = std::min(env, double(n - 1 - i) / fade_out);
        out.samples[i] = static_cast<float>(out.samples[i] * gain * env);
    }
    return out;
}

}  // namespace lt::assets
