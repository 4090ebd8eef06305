/*
 * Keeps one SDL window with its OpenGL ES 3 context for the whole process and turns SDL's event
 * queue into calls on an Input. acquire builds the window once and afterwards resizes it and
 * clears what the last user left behind; poll then drains the queue, and swap shows the finished
 * picture. Both acquire and poll refresh the stored size, which scales finger positions to pixels,
 * and both maintain the table that gives fingers their touch slots.
 */
#include "platform/runtime/video.h"

#include <SDL2/SDL.h>

#include "platform/input/input.h"

namespace lt {

Video* Video::acquire(VideoMode mode, int width, int height, std::string* error) {
    static Video* shared = nullptr;
    if (shared) {
        // The offscreen size is only a number to report, so reuse just stores it; a real window
        // has to be resized and then asked for its drawable size.
        if (mode == VideoMode::Offscreen) {
            shared->width_ = width;
            shared->height_ = height;
        } else {
            SDL_SetWindowSize(shared->window_, width, height);
            SDL_GL_GetDrawableSize(shared->window_, &shared->width_, &shared->height_);
        }
        // Events still queued belong to the previous user of the window and would otherwise reach
        // the next one as its own input.
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        // A finger-up thrown away by the drain above would leave its slot taken for good, so all
        // five are freed.
        for (auto& f : shared->fingers_) f = -1;
        return shared;
    }
    // The video driver is chosen during SDL_InitSubSystem, so this hint has to come before it.
    if (mode == VideoMode::Offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Without these two hints SDL would report one touch as both a finger and a mouse event, or
    // the reverse, and the press would be delivered twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("cannot start video: ") + SDL_GetError();
        return nullptr;
    }
    // SDL applies the GL attributes when it creates the window and the context, so they must be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Nothing is depth-tested or stencilled: a buffer for either would be memory for nothing
    // (a software renderer keeps every one of its pixels).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (mode == VideoMode::Window) flags |= SDL_WINDOW_RESIZABLE;
    // An offscreen run draws its window into a framebuffer of its own (GpuBackend), so the
    // surface SDL makes only carries the context and is kept as small as it can be.
    const bool offscreen = mode == VideoMode::Offscreen;
    // The constructor is private, which rules out std::make_unique.
    std::unique_ptr<Video> v(new Video());
    v->window_ = SDL_CreateWindow("Letter Trail", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  offscreen ? 1 : width, offscreen ? 1 : height, flags);
    if (!v->window_) {
        if (error) *error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    v->context_ = SDL_GL_CreateContext(v->window_);
    if (!v->context_) {
        if (error) *error = std::string("cannot make an OpenGL ES 3 context: ") + SDL_GetError();
        return nullptr;
    }
    // Swapping waits for the display's refresh only in window mode; offscreen frames are not held
    // back. The call acts on the current context, so it follows the context's creation.
    if (mode == VideoMode::Window) SDL_GL_SetSwapInterval(1);
    if (offscreen) {
        v->width_ = width;
        v->height_ = height;
    } else {
        SDL_GL_GetDrawableSize(v->window_, &v->width_, &v->height_);
    }
    // The static pointer takes over and is not deleted. A failure above leaves it null, so the
    // next call starts afresh.
    shared = v.release();
    return shared;
}

Video::Polled Video::poll(Input& input) {
    Polled out;
    SDL_Event e;
    // Gives a finger's slot from 0 to 4, or -1. With ids 7 and 9 down they hold slots 0 and 1;
    // once 7 lifts, the next new finger gets slot 0. The known id is looked up first, so a finger
    // keeps its slot while it is down, and a sixth finger gets none.
    auto finger_slot = [&](SDL_FingerID id, bool assign) -> int {
        for (int i = 0; i < 5; ++i)
            if (fingers_[i] == id) return i;
        if (!assign) return -1;
        for (int i = 0; i < 5; ++i)
            if (fingers_[i] == -1) {
                fingers_[i] = id;
                return i;
            }
        return -1;
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                out.quit = true;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // The size is updated before the flag is returned, so a caller that sees
                        // resized can read width() and height() at once.
                        SDL_GL_GetDrawableSize(window_, &width_, &height_);
                        out.resized = true;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        out.exposed = true;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    input.touch_down(0, e.button.x, e.button.y);
                else if (e.button.button == SDL_BUTTON_RIGHT)
                    input.right_button();
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) input.touch_up(0);
                break;
            case SDL_MOUSEMOTION:
                input.touch_move(0, e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEWHEEL:
                // Only the direction counts: an event with y = 3 is still a single step.
                if (e.wheel.y != 0) input.wheel(e.wheel.y > 0 ? 1 : -1);
                break;
            case SDL_FINGERDOWN: {
                const int slot = finger_slot(e.tfinger.fingerId, true);
                // SDL gives finger positions as fractions of the window, so 0.5 across a width of
                // 1280 becomes 640.
                if (slot >= 0) input.touch_down(slot, e.tfinger.x * width_, e.tfinger.y * height_);
                break;
            }
            case SDL_FINGERMOTION: {
                // Motion never assigns a slot, so a finger that got none when it went down stays
                // ignored until it lifts.
                const int slot = finger_slot(e.tfinger.fingerId, false);
                if (slot >= 0) input.touch_move(slot, e.tfinger.x * width_, e.tfinger.y * height_);
                break;
            }
            case SDL_FINGERUP: {
                const int slot = finger_slot(e.tfinger.fingerId, false);
                if (slot >= 0) {
                    input.touch_up(slot);
                    fingers_[slot] = -1;
                }
                break;
            }
            case SDL_KEYDOWN:
                // Auto-repeat is dropped, so a held key counts as one press.
                if (!e.key.repeat) input.key_down(e.key.keysym.sym);
                break;
            case SDL_KEYUP:
                input.key_up(e.key.keysym.sym);
                break;
            case SDL_TEXTINPUT:
                input.type_text(e.text.text);
                break;
            default:
                break;
        }
    }
    return out;
}

void Video::swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace lt
