#pragma once
// Pictures that tests take for a person to look at, and the screen shapes they are taken at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace lt::test {

// The folder named by the environment variable `env` when it is set, else the test's temporary
// folder; made when it is missing.
inline std::filesystem::path shots_dir(const char* env) {
    const char* dir = std::getenv(env);
    std::filesystem::path out = dir ? dir : testing::TempDir();
    std::filesystem::create_directories(out);
    return out;
}

struct ScreenShape {
    const char* name;
    int width, height;
};

// A tablet's 4:3, a phone's 16:9 and a long phone's 21:9.
inline constexpr ScreenShape screen_shapes[] = {
    {"4x3", 1024, 768}, {"16x9", 1280, 720}, {"21x9", 1680, 720}};

inline std::string screen_shape_name(const testing::TestParamInfo<ScreenShape>& info) {
    return info.param.name;
}

}  // namespace lt::test
