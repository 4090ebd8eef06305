#pragma once
// OGG Vorbis files from float samples, through libvorbisenc. The stream's serial number is fixed
// by the caller, so the same samples always give the same bytes.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lt::assets {

struct Audio {
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples;  // interleaved, -1..1

    double seconds() const {
        return samples.empty() ? 0 : double(samples.size()) / channels / rate;
    }
};

// Encodes to OGG Vorbis bytes at a VBR quality (-0.1 .. 1). Throws std::runtime_error.
std::vector<std::uint8_t> encode_ogg(const Audio& audio, float quality, std::uint32_t serial,
                                     const std::string& title);
void write_file(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

// A stable serial number for a file name.
std::uint32_t serial_for(const std::string& name);

}  // namespace lt::assets
