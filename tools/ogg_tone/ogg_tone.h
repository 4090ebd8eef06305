#pragma once
// Sine tones written as OGG Vorbis files: fixtures for the audio tests and the audio benchmark.
// The length is exact to the sample frame.

#include <filesystem>
#include <string>

namespace lt {

struct ToneSpec {
    double seconds = 1.0;  // 0 makes a valid file without audio
    int rate = 44100;
    int channels = 1;
    double frequency = 440;
    double amplitude = 0.3;
};

// The file's bytes; empty when the encoder refused the spec.
std::string encode_tone_ogg(const ToneSpec& spec);
bool write_tone_ogg(const std::filesystem::path& file, const ToneSpec& spec);

}  // namespace lt
