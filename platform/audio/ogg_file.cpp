#include "platform/audio/ogg_file.h"

// The header's static callback tables are unused here (ov_fopen is used) and would warn.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <system_error>

namespace lt {
namespace {

// The first audio decoded as the open check.
constexpr long check_frames = 1024;
// Rates above this are not audio of ours (a damaged header).
constexpr long max_rate = 192000;
// A sound decoded whole is a sound effect; a longer promised length is a damaged file.
constexpr double max_decoded_seconds = 600;

std::string open_error(int code) {
    switch (code) {
        case OV_ENOTVORBIS:
            return "not an OGG Vorbis file";
        case OV_EBADHEADER:
            return "damaged header";
        case OV_EVERSION:
            return "unsupported Vorbis version";
        case OV_EREAD:
            return "read error";
        default:
            return "damaged file (code " + std::to_string(code) + ")";
    }
}

}  // namespace

struct OggFile::State {
    OggVorbis_File vf{};
    ~State() { ov_clear(&vf); }
};

OggFile::OggFile(std::unique_ptr<State> state) : state_(std::move(state)) {}
OggFile::~OggFile() = default;

std::unique_ptr<OggFile> OggFile::open(const std::filesystem::path& file, std::string* error) {
    auto fail = [&](std::string why) -> std::unique_ptr<OggFile> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return fail("missing file");
    if (std::filesystem::file_size(file, ec) == 0 || ec) return fail("empty file");

    auto state = std::make_unique<State>();
    const int code = ov_fopen(file.c_str(), &state->vf);
    if (code < 0) {
        // ov_fopen closes the file and leaves nothing to clear on failure.
        state->vf = OggVorbis_File{};
        return fail(open_error(code));
    }
    std::unique_ptr<OggFile> ogg(new OggFile(std::move(state)));
    const vorbis_info* info = ov_info(&ogg->state_->vf, -1);
    if (!info || info->rate <= 0) return fail("damaged header");
    if (info->rate > max_rate) return fail("unsupported rate " + std::to_string(info->rate));
    if (info->channels != 1 && info->channels != 2)
        return fail("unsupported channel count " + std::to_string(info->channels));
    ogg->channels_ = info->channels;
    ogg->rate_ = static_cast<int>(info->rate);
    const ogg_int64_t total = ov_pcm_total(&ogg->state_->vf, -1);
    if (total < 0) return fail("damaged file (no length)");
    if (total == 0) return fail("no audio");
    ogg->frames_ = total;

    std::vector<std::int16_t> probe(static_cast<std::size_t>(check_frames) * ogg->channels_);
    std::string why;
    const long got = ogg->read(probe.data(), check_frames, &why);
    if (got < 0) return fail(why);
    if (got == 0) return fail("no audio");
    if (!ogg->rewind()) return fail("damaged file (cannot seek)");
    return ogg;
}

long OggFile::read(std::int16_t* out, long max_frames, std::string* error) {
    if (broken_) return 0;
    const int frame_bytes = channels_ * 2;
    long got = 0;
    while (got < max_frames) {
        int link = 0;
        char* dst = reinterpret_cast<char*>(out + got * channels_);
        const long bytes = ov_read(
            &state_->vf, dst, static_cast<int>((max_frames - got) * frame_bytes), 0, 2, 1, &link);
        if (bytes == 0) break;
        if (bytes < 0) {
            if (bytes != OV_HOLE) broken_ = failed_ = true;
            if (error) *error = bytes == OV_HOLE ? "damaged audio data" : "unreadable audio data";
            return -1;
        }
        const vorbis_info* info = ov_info(&state_->vf, link);
        if (!info || info->channels != channels_) {
            // A chained file whose next part has another layout: treat it as the end.
            broken_ = true;
            break;
        }
        got += bytes / frame_bytes;
    }
    return got;
}

bool OggFile::rewind() {
    // libvorbis leaves a part it failed to set up for decoding half made, and decoding it again
    // after a seek divides by zero: a file that failed so is not decoded again.
    if (failed_) return false;
    if (ov_pcm_seek(&state_->vf, 0) != 0) {
        broken_ = true;
        return false;
    }
    broken_ = false;
    return true;
}

std::optional<Pcm> decode_ogg(const std::filesystem::path& file, std::string* error) {
    auto ogg = OggFile::open(file, error);
    if (!ogg) return std::nullopt;
    Pcm pcm;
    pcm.channels = ogg->channels();
    pcm.rate = ogg->rate();
    if (ogg->seconds() > max_decoded_seconds) {
        if (error) *error = "damaged file (promises " + std::to_string(ogg->seconds()) + " s)";
        return std::nullopt;
    }
    std::int64_t done = 0;
    constexpr long slice = 4096;
    for (;;) {
        if (done == ogg->frames()) {
            // The length promised by the file is reached; anything past it is ignored.
            break;
        }
        const long want = static_cast<long>(std::min<std::int64_t>(slice, ogg->frames() - done));
        // Grown as the audio comes, not to the promised length, which a damaged file overstates.
        pcm.samples.resize(static_cast<std::size_t>(done + want) * pcm.channels);
        const long got = ogg->read(pcm.samples.data() + done * pcm.channels, want, error);
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        done += got;
    }
    if (done == 0) {
        if (error) *error = "no audio";
        return std::nullopt;
    }
    pcm.samples.resize(static_cast<std::size_t>(done) * pcm.channels);
    return pcm;
}

}  // namespace lt
