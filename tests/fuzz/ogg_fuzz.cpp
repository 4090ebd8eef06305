// OGG Vorbis files as the audio layer opens them: decoded whole as a sound effect is, and read in
// slices with a rewind as a looping stream is. Each page's checksum is made right before the file
// is written, so that changed headers, lengths and packets get past the page check into the
// decoder instead of being dropped there.

#include <string>
#include <vector>

#include "platform/audio/ogg_file.h"
#include "tests/fuzz/fuzz_support.h"
#include "tools/ogg_tone/ogg_tone.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    lt::fix_ogg_page_checksums(bytes);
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
