// letter-trail-audio-bench: the per-frame cost of audio with 16 sound effects and 2 music
// streams playing, on the null device and on OpenAL Soft (its null driver unless ALSOFT_DRIVERS
// says otherwise), and the cost of loading. Prints "name: value unit" lines; never fails on a
// figure.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_device.h"
#include "platform/core/log.h"
#include "tools/ogg_tone/ogg_tone.h"

namespace {

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

constexpr int sounds = 16, streams = 2;

void figure(const std::string& name, double value, const char* unit) {
    std::printf("%s: %.3f %s\n", name.c_str(), value, unit);
}

double ms_since(clock_type::time_point t0) {
    return std::chrono::duration<double, std::milli>(clock_type::now() - t0).count();
}

struct Fixtures {
    fs::path dir;
    std::vector<fs::path> effects;
    fs::path music;
};

Fixtures write_fixtures() {
    Fixtures f;
    std::string pattern = (fs::temp_directory_path() / "lt-audio-bench-XXXXXX").string();
    f.dir = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
    for (int i = 0; i < sounds; ++i) {
        f.effects.push_back(f.dir / ("fx" + std::to_string(i) + ".ogg"));
        lt::write_tone_ogg(f.effects.back(),
                           {.seconds = 0.5 + 0.1 * i, .frequency = 300.0 + 40 * i});
    }
    f.music = f.dir / "music.ogg";
    lt::write_tone_ogg(f.music, {.seconds = 30, .channels = 2, .frequency = 220});
    return f;
}

// Runs `frames` frames with everything playing; `paced` sleeps to real time, as a window run.
void measure(const std::string& prefix, lt::Audio& audio, const Fixtures& f, int frames,
             bool paced) {
    std::vector<lt::SoundId> fx;
    auto t0 = clock_type::now();
    for (const auto& file : f.effects) fx.push_back(audio.load_sound(file));
    figure(prefix + "_sound_load_mean", ms_since(t0) / sounds, "ms");
    t0 = clock_type::now();
    std::vector<lt::SoundId> music;
    for (int i = 0; i < streams; ++i) music.push_back(audio.open_stream(f.music));
    figure(prefix + "_stream_open_mean", ms_since(t0) / streams, "ms");
    t0 = clock_type::now();
    for (lt::SoundId m : music) audio.play(m, true, 1);
    figure(prefix + "_stream_play_mean", ms_since(t0) / streams, "ms");
    for (lt::SoundId s : fx) audio.play(s, true);
    std::printf("%s_playing: %d plays\n", prefix.c_str(), audio.playing_count());

    std::vector<double> cost;
    auto next = clock_type::now();
    for (int i = 0; i < frames; ++i) {
        const auto t = clock_type::now();
        audio.update(1.0 / 60);
        cost.push_back(ms_since(t));
        if (paced) {
            next += std::chrono::microseconds(1000000 / 60);
            std::this_thread::sleep_until(next);
        }
    }
    std::sort(cost.begin(), cost.end());
    double sum = 0;
    for (double c : cost) sum += c;
    figure(prefix + "_frame_mean", sum / cost.size(), "ms");
    figure(prefix + "_frame_p99", cost[static_cast<std::size_t>(0.99 * (cost.size() - 1))], "ms");
    figure(prefix + "_frame_max", cost.back(), "ms");
    audio.stop_all();
}

}  // namespace

int main() {
    setenv("ALSOFT_DRIVERS", "null", 0);
    lt::Log log;
    const Fixtures f = write_fixtures();
    {
        lt::Audio audio(lt::make_null_device(), log);
        measure("audio_null", audio, f, 600, false);
    }
    std::string why;
    if (auto device = lt::make_openal_device(log, &why)) {
        lt::Audio audio(std::move(device), log);
        measure("audio_openal", audio, f, 240, true);
    } else {
        std::printf("audio_openal: %s\n", why.c_str());
    }
    std::error_code ec;
    fs::remove_all(f.dir, ec);
    return 0;
}
