#include "tests/assets/asset_files.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <fstream>

namespace lt::test {

std::filesystem::path asset_dir() {
    return LT_ASSETS_DIR;
}

nlohmann::json load_manifest() {
    const auto file = asset_dir() / "manifest.json";
    std::ifstream in(file);
    if (!in) {
        ADD_FAILURE() << "no " << file << ": run scripts/generate-assets.sh";
        return nlohmann::json::object();
    }
    try {
        return nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        ADD_FAILURE() << file << ": " << e.what();
        return nlohmann::json::object();
    }
}

DecodedOgg decode_ogg(const std::filesystem::path& file) {
    DecodedOgg d;
    OggVorbis_File vf;
    if (ov_fopen(file.string().c_str(), &vf) != 0) {
        d.error = "not an OGG Vorbis file";
        return d;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    d.rate = static_cast<int>(info->rate);
    d.channels = info->channels;
    double sum = 0;
    long long frames = 0;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n == 0) break;
        if (n < 0) {
            d.error = "damaged stream";
            ov_clear(&vf);
            return d;
        }
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < d.channels; ++c) {
                const double v = pcm[c][i];
                d.peak = std::max(d.peak, std::abs(v));
                sum += v * v;
            }
        frames += n;
    }
    ov_clear(&vf);
    d.seconds = d.rate > 0 ? double(frames) / d.rate : 0;
    d.rms = frames > 0 ? std::sqrt(sum / (double(frames) * d.channels)) : 0;
    d.ok = frames > 0;
    if (!d.ok) d.error = "no samples";
    return d;
}

}  // namespace lt::test
