#pragma once
// Reads files ahead of their use on a few worker threads: a picture's decoding and its CPU side
// (alpha masks, bounding box, opacity), a skeleton's JSON and atlas pages, so that the frame that
// makes the sprite only uploads it. `ahead` queues a read under a key; `take` hands its result
// over, waiting while a worker is on it, or reads it on the spot when none has begun it; a key
// never asked ahead is not the loader's (`take` gives nothing). A key asked again before it is
// taken is read once and handed out once per request. The workers start with the first request.

#include <any>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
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
    // Runs on a worker, or on the taker's thread: it must touch nothing shared.
    using Read = std::function<std::any()>;

    // Up to four workers, fewer on a machine with fewer cores.
    PictureLoader();
    explicit PictureLoader(int workers);
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    void ahead(const std::string& key, Read read);
    // The result read for the key (the oldest request), or none when it was not asked.
    std::optional<std::any> take(const std::string& key);

    // A PNG file as `frames` frames.
    void ahead(const std::string& path, int frames);
    std::optional<PreparedPicture> take(const std::string& path, int frames);

    // Forgets every request not taken; a read a worker is on is thrown away.
    void drop();
    // Requests not taken yet, finished or not.
    std::size_t waiting() const;

private:
    struct Job {
        std::string key;
        Read read;
        int wanted = 1;  // requests for the key not taken yet
        bool started = false, done = false;
        std::any result;
    };
    void work();
    // Reads a job not begun yet with the lock released, and tells the waiters it is done.
    void run(Job& job, std::unique_lock<std::mutex>& lock);

    const int worker_count_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::deque<std::shared_ptr<Job>> jobs_;  // every key not taken, in asking order
    bool stop_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace lt
