#pragma once
// Reads PNG pictures ahead of their use on one worker thread: decoding and the CPU side of a
// picture (alpha masks, bounding box, opacity) happen there, so that the frame that makes the
// sprite only uploads it. `ahead` queues a file; `take` hands its result over, waiting while the
// worker is on it, or reads it on the spot when the worker has not begun it; a file never asked
// ahead is not the loader's (`take` gives nothing). The worker starts with the first request.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/gfx/sprite.h"

namespace lt {

// A picture read from pixels, ready to become a sprite: `frames` sub-images side by side.
struct PreparedPicture {
    std::string name;
    int width = 0, height = 0, frames = 1;  // width and height of the whole picture
    std::vector<std::uint8_t> rgba;           // straight alpha, rows top to bottom
    std::vector<AlphaMask> masks;             // one per frame
    BoundingBox bbox;
    bool opaque = false;
    std::string error;  // set when the file could not be read; nothing else is then
};

// The CPU side of RGBA pixels as `frames` frames; an error for a size that does not match.
PreparedPicture prepare_picture(std::string name, int width, int height,
                                std::vector<std::uint8_t> rgba, int frames);
// A PNG file read and prepared; the error names the file.
PreparedPicture prepare_png(const std::string& path, int frames);

class PictureLoader {
public:
    PictureLoader() = default;
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    void ahead(const std::string& path, int frames);
    // The picture asked ahead for this path and frame count (the oldest such request), or none.
    std::optional<PreparedPicture> take(const std::string& path, int frames);
    // Forgets every request not taken; a picture the worker is reading is thrown away.
    void drop();
    // Requests not taken yet, finished or not.
    std::size_t waiting() const;

private:
    struct Job {
        std::string path;
        int frames = 1;
        bool started = false, done = false;
        PreparedPicture result;
    };
    void work();

    mutable std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::deque<std::shared_ptr<Job>> jobs_;  // every request not taken, in asking order
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace lt
