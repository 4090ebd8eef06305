/*
 * Gives fuzz programs a scratch folder, made at the first scratch_dir() call and removed when
 * statics are destroyed, and turns raw input into files and parts.
 */
#include "tests/fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/files/files.h"

namespace lt::fuzz {
namespace fs = std::filesystem;

namespace {

struct Scratch {
    fs::path dir;
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "lt-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's in place, so the pattern has to be a writable string.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
        dir = pattern;
    }
    ~Scratch() {
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

}  // namespace

const fs::path& scratch_dir() {
    static const Scratch scratch;
    return scratch.dir;
}

void write_file(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string with_map_header(std::string_view body) {
    char header[64];
    std::snprintf(header, sizeof header, "LTMAP 1 %08x %zu\n", crc32(body), body.size());
    return header + std::string(body);
}

std::vector<std::string_view> split_parts(const std::uint8_t* data, std::size_t size,
                                          std::size_t max_parts) {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (parts.size() + 1 < max_parts) {
        const std::size_t cut = all.find('\0', from);
        if (cut == std::string_view::npos) break;
        parts.push_back(all.substr(from, cut - from));
        from = cut + 1;
    }
    // With max_parts 3, an "a" and a NUL leave from at 2, the input's size: substr gives an empty
    // part and resize adds the third.
    parts.push_back(from <= all.size() ? all.substr(from) : std::string_view());
    parts.resize(max_parts);
    return parts;
}

}  // namespace lt::fuzz
