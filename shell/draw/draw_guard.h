#pragma once
// Drawing that can go wrong half-way (render targets set, a shader with its parameters, blending
// switched off): a DrawGuard notes the drawing state when it is made and puts it back when it
// goes out of scope, however the block ends; guarded_draw runs a block under one and turns an
// exception into a logged error, so one failing effect never leaves the rest of the frame drawn
// into a stray target or through a stray shader.

#include <array>
#include <exception>
#include <string_view>

#include "platform/gfx/gfx.h"

namespace lt {

class DrawGuard {
public:
    DrawGuard();
    ~DrawGuard();
    DrawGuard(const DrawGuard&) = delete;
    DrawGuard& operator=(const DrawGuard&) = delete;

private:
    Gfx& gfx_;
    Blend blend_;
    std::array<bool, 4> color_write_;
    double alpha_;
    int color_;
    ShaderId shader_;
    TargetId target_;  // targets set inside the block are reset down to this one
};

void log_draw_failure(std::string_view what, std::string_view why);

// Runs `draw` with the drawing state kept; false (and an error line naming `what`) when it threw.
template <class F>
bool guarded_draw(std::string_view what, F&& draw) {
    DrawGuard guard;
    try {
        draw();
        return true;
    } catch (const std::exception& e) {
        log_draw_failure(what, e.what());
    } catch (...) {
        log_draw_failure(what, "unknown error");
    }
    return false;
}

}  // namespace lt
