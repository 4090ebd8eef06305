#include "tests/audio/audio_fixtures.h"

#include <fstream>
#include <stdexcept>

#include "tests/harness/harness.h"

namespace lt::test {

OggFixtures::OggFixtures() : dir_(make_temp_dir("lt-audio")) {}

OggFixtures::~OggFixtures() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

std::filesystem::path OggFixtures::tone(const std::string& name, const Tone& t) {
    const auto file = dir_ / name;
    if (!write_tone_ogg(file, t)) throw std::runtime_error("cannot encode " + name);
    return file;
}

std::filesystem::path OggFixtures::bytes(const std::string& name, const std::string& content) {
    const auto file = dir_ / name;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
    return file;
}

}  // namespace lt::test
