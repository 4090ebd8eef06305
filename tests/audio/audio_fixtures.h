#pragma once
// OGG fixtures for the audio tests: tones of exact lengths written into a fresh folder, and
// damaged copies of them.

#include <filesystem>
#include <string>

#include "tools/ogg_tone/ogg_tone.h"

namespace lt::test {

class OggFixtures {
public:
    OggFixtures();
    ~OggFixtures();
    OggFixtures(const OggFixtures&) = delete;
    OggFixtures& operator=(const OggFixtures&) = delete;

    const std::filesystem::path& dir() const { return dir_; }
    // A tone file under `name`.
    std::filesystem::path tone(const std::string& name, const Tone& t);
    // A file of the given bytes under `name`.
    std::filesystem::path bytes(const std::string& name, const std::string& content);

private:
    std::filesystem::path dir_;
};

}  // namespace lt::test
