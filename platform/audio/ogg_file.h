#pragma once
// An OGG Vorbis file decoded to interleaved 16-bit samples. Opening checks it: a missing or empty
// file, one that is not OGG Vorbis, a damaged header (a rate above 192 kHz too), no audio or
// damaged first audio is refused with the reason. Streams then read it in slices; sound effects
// decode it whole.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lt {

class OggFile {
public:
    static std::unique_ptr<OggFile> open(const std::filesystem::path& file, std::string* error);
    ~OggFile();
    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;

    int channels() const { return channels_; }
    int rate() const { return rate_; }
    // The length in sample frames (one sample per channel) and in seconds.
    std::int64_t frames() const { return frames_; }
    double seconds() const { return static_cast<double>(frames_) / rate_; }

    // Decodes up to `max_frames` frames into `out` (room for max_frames × channels() samples).
    // Returns the frames read, 0 at the end, or -1 at damaged data (the reason in `error`); after
    // a gap reading goes on behind it, after a fatal fault every further read returns 0.
    long read(std::int16_t* out, long max_frames, std::string* error);
    // Back to the first frame (a looping stream); false after a fatal fault.
    bool rewind();

private:
    struct State;
    explicit OggFile(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
    int channels_ = 0;
    int rate_ = 0;
    std::int64_t frames_ = 0;
    bool broken_ = false;  // reading has ended: a fatal fault, or a part of another layout
    bool failed_ = false;  // a fatal fault
};

// A whole decoded sound.
struct Pcm {
    int channels = 1;
    int rate = 44100;
    std::vector<std::int16_t> samples;  // interleaved
    std::int64_t frames() const { return static_cast<std::int64_t>(samples.size()) / channels; }
    double seconds() const { return static_cast<double>(frames()) / rate; }
};

// Decodes a file whole; any damage in it refuses it, and so does a promised length of more than
// 10 minutes (no sound effect is that long).
std::optional<Pcm> decode_ogg(const std::filesystem::path& file, std::string* error);

}  // namespace lt
