#pragma once
// The SDL window (or offscreen surface) with its OpenGL ES 3 context, and the window system's
// events turned into input.

#include <memory>
#include <string>

#include "platform/runtime/options.h"

struct SDL_Window;

namespace lt {

class Input;
class Log;

class Video {
public:
    // The process's one window (or offscreen surface), resized to the given size. It lives until
    // the process ends: engines that follow each other (tests) reuse it and its GL context.
    // Null with an error message when no GL ES 3 context can be made.
    static Video* acquire(VideoMode mode, int width, int height, std::string* error);

    struct Polled {
        bool quit = false;
        bool resized = false;
        bool exposed = false;  // the window lost its picture (uncovered, shown, restored)
    };
    Polled poll(Input& input);
    void swap();
    int width() const { return width_; }
    int height() const { return height_; }

private:
    Video() = default;
    friend struct std::default_delete<Video>;
    ~Video() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0, height_ = 0;
    long long fingers_[5] = {-1, -1, -1, -1, -1};
};

}  // namespace lt
