// OGG Vorbis files as the audio layer opens them: decoded whole as a sound effect is, and read in
// slices with a rewind as a looping stream is. Each page's checksum is made right before the file
// is written, so that changed headers, lengths and packets get past the page check into the
// decoder instead of being dropped there.

#include <array>
#include <string>
#include <vector>

#include "platform/audio/ogg_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

std::uint32_t ogg_crc(const unsigned char* p, std::size_t n) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) r = r & 0x80000000u ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < n; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ p[i]) & 0xFF];
    return crc;
}

// Rewrites the checksum of every whole page: "OggS", 22 more header bytes, the segment table.
void fix_page_checksums(std::string& bytes) {
    auto* b = reinterpret_cast<unsigned char*>(bytes.data());
    std::size_t at = 0;
    while ((at = bytes.find("OggS", at)) != std::string::npos) {
        if (at + 27 > bytes.size()) break;
        const std::size_t segments = b[at + 26];
        if (at + 27 + segments > bytes.size()) break;
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i) body += b[at + 27 + i];
        const std::size_t length = 27 + segments + body;
        if (at + length > bytes.size()) break;
        for (int i = 0; i < 4; ++i) b[at + 22 + i] = 0;
        const std::uint32_t crc = ogg_crc(b + at, length);
        for (int i = 0; i < 4; ++i) b[at + 22 + i] = static_cast<unsigned char>(crc >> (8 * i));
        at += length;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    fix_page_checksums(bytes);
    const auto file = lt::fuzz::scratch_dir() / "sound.ogg";
    lt::fuzz::write_file(file, bytes);
    std::string error;
    lt::decode_ogg(file, &error);
    auto stream = lt::OggFile::open(file, &error);
    if (!stream) return 0;
    constexpr long slice = 4096;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(slice) * stream->channels());
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 64; ++i)
            if (stream->read(samples.data(), slice, &error) == 0) break;
        stream->rewind();
    }
    return 0;
}
