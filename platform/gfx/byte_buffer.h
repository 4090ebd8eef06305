#pragma once
// A block of bytes that render targets are read into and written from, with little-endian number
// access and whole-file save and load (the save is atomic: a crash leaves the old file or the new).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lt {

class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::size_t size) : bytes_(size, 0) {}
    explicit ByteBuffer(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    std::size_t size() const { return bytes_.size(); }
    void resize(std::size_t size) { bytes_.resize(size, 0); }
    std::uint8_t* data() { return bytes_.data(); }
    const std::uint8_t* data() const { return bytes_.data(); }
    std::vector<std::uint8_t>& bytes() { return bytes_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    // Unsigned 32-bit little-endian numbers; a read past the end gives 0, a write past the end
    // grows the buffer.
    std::uint32_t read_u32(std::size_t offset) const;
    void write_u32(std::size_t offset, std::uint32_t value);

    bool save(const std::filesystem::path& file, std::string* error = nullptr) const;
    // Refuses files larger than `max_size` bytes.
    static std::optional<ByteBuffer> load(const std::filesystem::path& file,
                                          std::string* error = nullptr,
                                          std::size_t max_size = std::size_t{256} << 20);

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace lt
