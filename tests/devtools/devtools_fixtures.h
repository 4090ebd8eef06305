#pragma once
// Helpers of the developer tools' tests: a project file read back whole.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace lt::test {

inline std::string read_whole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace lt::test
