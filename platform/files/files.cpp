#include "platform/files/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/core/log.h"

namespace lt {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view map_magic = "LTMAP 1 ";
constexpr std::size_t max_map_bytes = 16 * 1024 * 1024;

std::string trim(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return std::string(s.substr(a, b - a));
}

bool fsync_dir(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    ::fsync(fd);
    ::close(fd);
    return true;
}

}  // namespace

std::uint32_t crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string encode_map_file(const nlohmann::json& map) {
    const std::string body = map.dump();
    char header[64];
    std::snprintf(header, sizeof header, "LTMAP 1 %08x %zu\n", crc32(body), body.size());
    return header + body;
}

MapLoad decode_map_file(std::string_view bytes) {
    MapLoad out;
    out.status = LoadStatus::Damaged;
    if (bytes.empty()) {
        out.error = "empty file";
        return out;
    }
    if (bytes.size() > max_map_bytes) {
        out.error = "file too large";
        return out;
    }
    if (bytes.substr(0, map_magic.size()) != map_magic) {
        out.error = "not a map file";
        return out;
    }
    const std::size_t eol = bytes.find('\n');
    if (eol == std::string_view::npos) {
        out.error = "no header line";
        return out;
    }
    const std::string header(bytes.substr(map_magic.size(), eol - map_magic.size()));
    unsigned crc = 0;
    std::size_t length = 0;
    char tail = 0;
    if (std::sscanf(header.c_str(), "%8x %zu%c", &crc, &length, &tail) != 2) {
        out.error = "bad header";
        return out;
    }
    const std::string_view body = bytes.substr(eol + 1);
    if (body.size() != length) {
        out.error = "length " + std::to_string(body.size()) + " instead of " + std::to_string(length);
        return out;
    }
    if (crc32(body) != crc) {
        out.error = "checksum mismatch";
        return out;
    }
    nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        out.error = "body is not a key-value map";
        return out;
    }
    out.status = LoadStatus::Ok;
    out.map = std::move(parsed);
    return out;
}

IniFile IniFile::parse(std::string_view text) {
    IniFile ini;
    std::string section;
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        std::string t = trim(line);
        if (t.empty() || t[0] == ';' || t[0] == '#') continue;
        if (t.front() == '[' && t.back() == ']') {
            section = trim(std::string_view(t).substr(1, t.size() - 2));
            continue;
        }
        const std::size_t eq = t.find('=');
        if (eq == std::string::npos) continue;
        std::string key = trim(std::string_view(t).substr(0, eq));
        std::string value = trim(std::string_view(t).substr(eq + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (!key.empty()) ini.sections_[section][key] = value;
    }
    return ini;
}

std::string IniFile::to_text() const {
    std::string out;
    for (const auto& [section, keys] : sections_) {
        out += "[" + section + "]\n";
        for (const auto& [key, value] : keys) out += key + "=\"" + value + "\"\n";
    }
    return out;
}

std::optional<std::string> IniFile::get(const std::string& section, const std::string& key) const {
    auto s = sections_.find(section);
    if (s == sections_.end()) return std::nullopt;
    auto k = s->second.find(key);
    if (k == s->second.end()) return std::nullopt;
    return k->second;
}

void IniFile::set(const std::string& section, const std::string& key, const std::string& value) {
    sections_[section][key] = value;
}

Files::Files(fs::path save_dir, Log& log) : dir_(std::move(save_dir)), log_(log) {
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) log_.debug_output("[files] cannot make the save folder " + dir_.string() + ": " +
                              ec.message());
}

fs::path Files::path_of(std::string_view name) const {
    const fs::path rel(name);
    if (name.empty() || rel.is_absolute()) return {};
    for (const auto& part : rel)
        if (part == "..") return {};
    return dir_ / rel;
}

bool Files::exists(std::string_view name) const {
    const fs::path p = path_of(name);
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(p, ec);
}

bool Files::remove(std::string_view name) {
    const fs::path p = path_of(name);
    std::error_code ec;
    return !p.empty() && fs::remove(p, ec);
}

std::optional<std::string> Files::read_text(std::string_view name) const {
    const fs::path p = path_of(name);
    if (p.empty()) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool Files::write_temp(const fs::path& file, std::string_view bytes, std::string* error) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    const fs::path tmp = file.string() + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        if (error) *error = std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (error) *error = std::strerror(errno);
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        if (error) *error = std::strerror(errno);
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::close(fd) != 0) {
        if (error) *error = std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

bool Files::commit_temp(const fs::path& file, std::string* error) {
    const fs::path tmp = file.string() + ".tmp";
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        if (error) *error = std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    fsync_dir(file.parent_path());
    return true;
}

bool Files::write_atomic(const fs::path& file, std::string_view bytes, std::string* error) {
    return write_temp(file, bytes, error) && commit_temp(file, error);
}

bool Files::write_text(std::string_view name, std::string_view text) {
    const fs::path p = path_of(name);
    std::string why = "name leaves the save folder";
    if (!p.empty() && write_atomic(p, text, &why)) return true;
    log_.debug_output("[ERROR] cannot write " + std::string(name) + ": " + why);
    return false;
}

MapLoad Files::load_map(std::string_view name) const {
    MapLoad out;
    const auto text = read_text(name);
    if (!text) return out;
    return decode_map_file(*text);
}

bool Files::save_map(std::string_view name, const nlohmann::json& map) {
    return write_text(name, encode_map_file(map));
}

std::optional<IniFile> Files::load_ini(std::string_view name) const {
    const auto text = read_text(name);
    if (!text) return std::nullopt;
    return IniFile::parse(*text);
}

bool Files::save_ini(std::string_view name, const IniFile& ini) {
    return write_text(name, ini.to_text());
}

}  // namespace lt
