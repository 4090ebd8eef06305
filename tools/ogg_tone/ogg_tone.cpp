#include "tools/ogg_tone/ogg_tone.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <numbers>

namespace lt {
namespace {

void append(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header),
               static_cast<std::size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

}  // namespace

std::string encode_tone_ogg(const Tone& tone) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, tone.channels, tone.rate, 0.2f) != 0) {
        vorbis_info_clear(&vi);
        return {};
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    for (const std::string& c : tone.comments) vorbis_comment_add(&vc, c.c_str());
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, tone.serial);  // a fixed serial: the same tone gives the same bytes

    std::string out;
    ogg_packet header, comments, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &code);
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0) append(out, page);

    const long total = std::lround(tone.seconds * tone.rate);
    constexpr long slice = 1024;
    long done = 0;
    bool eos = false;
    while (!eos) {
        const long n = std::min(slice, total - done);
        if (n <= 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (long i = 0; i < n; ++i) {
                const double t = static_cast<double>(done + i) / tone.rate;
                const auto v = static_cast<float>(
                    tone.amplitude * std::sin(2 * std::numbers::pi * tone.frequency * t));
                for (int c = 0; c < tone.channels; ++c) buf[c][i] = v;
            }
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            done += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) {
                    append(out, page);
                    if (ogg_page_eos(&page)) eos = true;
                }
            }
        }
        if (n <= 0 && !eos) {
            // Whatever the stream still holds.
            while (ogg_stream_flush(&os, &page) != 0) append(out, page);
            eos = true;
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

bool write_tone_ogg(const std::filesystem::path& file, const Tone& tone) {
    const std::string bytes = encode_tone_ogg(tone);
    if (bytes.empty()) return false;
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

namespace {

// The page checksum of the OGG format: CRC-32 with polynomial 0x04C11DB7, not reflected.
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

}  // namespace

// A page: "OggS", 22 more header bytes (the checksum at 22), the segment table, the body.
void fix_ogg_page_checksums(std::string& bytes) {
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

}  // namespace lt
