#pragma once
// Helpers of the view, drawing and camera tests: a scratch folder and a place for pictures to
// look at ($LT_SHELL_SHOTS when set).

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/harness/harness.h"

namespace lt::test {

// A folder of the test's own, removed with it (kept when LT_KEEP_TEST_SAVES is set).
struct ScratchFolder {
    std::filesystem::path dir;
    explicit ScratchFolder(const std::string& prefix) : dir(make_temp_dir(prefix)) {}
    ~ScratchFolder() {
        if (!std::getenv("LT_KEEP_TEST_SAVES")) std::filesystem::remove_all(dir);
    }
    // Where a picture named `name` goes: $LT_SHELL_SHOTS when set, else this folder.
    std::filesystem::path shot(const std::string& name) const {
        if (const char* shots = std::getenv("LT_SHELL_SHOTS"))
            return std::filesystem::path(shots) / name;
        return dir / name;
    }
};

}  // namespace lt::test
