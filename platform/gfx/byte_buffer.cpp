#include "platform/gfx/byte_buffer.h"

#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include "platform/files/files.h"

namespace lt {

std::uint32_t ByteBuffer::read_u32(std::size_t offset) const {
    if (offset + 4 > bytes_.size()) return 0;
    return static_cast<std::uint32_t>(bytes_[offset]) |
           (static_cast<std::uint32_t>(bytes_[offset + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes_[offset + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes_[offset + 3]) << 24);
}

void ByteBuffer::write_u32(std::size_t offset, std::uint32_t value) {
    if (offset + 4 > bytes_.size()) bytes_.resize(offset + 4, 0);
    for (int i = 0; i < 4; ++i)
        bytes_[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

bool ByteBuffer::save(const std::filesystem::path& file, std::string* error) const {
    return Files::write_atomic(
        file, std::string_view(reinterpret_cast<const char*>(bytes_.data()), bytes_.size()), error);
}

std::optional<ByteBuffer> ByteBuffer::load(const std::filesystem::path& file, std::string* error,
                                           std::size_t max_size) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        if (error) *error = file.string() + ": missing file";
        return std::nullopt;
    }
    if (size > max_size) {
        if (error) *error = file.string() + ": file too large";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        if (error) *error = file.string() + ": cannot read";
        return std::nullopt;
    }
    return ByteBuffer(std::move(bytes));
}

}  // namespace lt
