#pragma once
// Sine tones written as OGG Vorbis files: fixtures for the audio tests, the audio benchmark and
// the OGG fuzz program.
// The length is exact to the sample frame.

#include <filesystem>
#include <string>
#include <vector>

namespace lt {

struct Tone {
    double seconds = 1.0;  // 0 makes a valid file without audio
    int rate = 44100;
    int channels = 1;
    double frequency = 440;
    double amplitude = 0.3;
    // The comment header's entries as written ("TITLE=Bell", or anything at all), after the
    // encoder's vendor string.
    std::vector<std::string> comments;
    // The logical stream's serial number; the parts of a chained file need different ones.
    int serial = 1;
};

// The file's bytes; empty when the encoder refused the tone. Files put one after another make
// a chained file.
std::string encode_tone_ogg(const Tone& tone);
bool write_tone_ogg(const std::filesystem::path& file, const Tone& tone);

// Makes the checksum of every whole page right again after its bytes were changed on purpose, so
// that the change reaches the decoder instead of the page check.
void fix_ogg_page_checksums(std::string& bytes);

}  // namespace lt
