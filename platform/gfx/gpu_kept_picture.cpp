// The backend's kept picture: the game picture after the commands a frame shares with the frame
// before, copied back instead of drawn again.

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

#include "platform/gfx/gpu_backend.h"

namespace lt {
namespace {

template <class T>
T read_at(const std::uint8_t* at) {
    T v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

constexpr int kept_idle_frames = 60;

// The bytes of a recorded state (texture, program, blend, mask, premultiplied).
constexpr std::size_t state_bytes =
    sizeof(std::uint32_t) + sizeof(int) + sizeof(Blend) + 2 * sizeof(std::uint8_t);

}  // namespace

const std::uint8_t* GpuBackend::command_end(const std::uint8_t* at) const {
    const auto op = read_at<Op>(at);
    at += sizeof(Op);
    switch (op) {
        case Op::Bind:
            return at + sizeof(std::uint32_t) + 2 + 2 * sizeof(int);
        case Op::Projection:
            return at + 16 * sizeof(float);
        case Op::Clear:
            return at + sizeof(Rgba) + 1;
        case Op::Triangles: {
            const auto count = read_at<std::uint32_t>(at + state_bytes);
            return at + state_bytes + sizeof(std::uint32_t) + count * sizeof(GpuVertex);
        }
        case Op::Strip:
            return at + 2 * sizeof(std::uint32_t) + state_bytes;
        case Op::Uniforms: {
            const auto index = static_cast<std::size_t>(read_at<int>(at));
            at += sizeof(int);
            for (const Uniform& u : programs_[index].uniforms) {
                if (u.unit >= 0) {
                    at += sizeof(std::uint32_t) + 1;
                    continue;
                }
                at += sizeof(std::uint32_t) + read_at<std::uint32_t>(at) * sizeof(float);
            }
            return at;
        }
        case Op::Blit:
            return at + sizeof(std::uint32_t) + 8 * sizeof(std::int32_t);
    }
    return at;
}

std::vector<std::uint32_t> GpuBackend::textures_read(const std::uint8_t* at) const {
    const auto op = read_at<Op>(at);
    at += sizeof(Op);
    if (op == Op::Triangles) return {read_at<std::uint32_t>(at)};
    std::vector<std::uint32_t> out;
    if (op != Op::Uniforms) return out;
    const auto index = static_cast<std::size_t>(read_at<int>(at));
    at += sizeof(int);
    for (const Uniform& u : programs_[index].uniforms) {
        if (u.unit >= 0) {
            out.push_back(read_at<std::uint32_t>(at));
            at += sizeof(std::uint32_t) + 1;
        } else {
            at += sizeof(std::uint32_t) + read_at<std::uint32_t>(at) * sizeof(float);
        }
    }
    return out;
}

bool GpuBackend::is_target_texture(std::uint32_t texture) const {
    if (texture == window_.texture || texture == kept_.target.texture) return true;
    return std::any_of(targets_.begin(), targets_.end(),
                       [&](const TargetRecord& t) { return t.texture == texture; });
}

std::size_t GpuBackend::keepable(const std::vector<std::uint8_t>& commands,
                                 const std::vector<std::uint8_t>& other) const {
    const std::uint8_t* const begin = commands.data();
    const std::uint8_t* const end = begin + commands.size();
    std::size_t kept = 0;
    bool fresh = first_covered_, drawn = false, painted = false;
    for (const std::uint8_t* at = begin; at < end;) {
        const std::uint8_t* next = command_end(at);
        const auto from = static_cast<std::size_t>(at - begin);
        const auto size = static_cast<std::size_t>(next - at);
        if (from + size > other.size() || std::memcmp(at, other.data() + from, size) != 0) break;
        const auto op = read_at<Op>(at);
        if (op == Op::Strip || op == Op::Blit) break;
        if (op == Op::Clear) {
            // Only a clear of every channel makes the picture independent of what was there.
            if (!drawn && read_at<std::uint8_t>(at + sizeof(Op) + sizeof(Rgba)) == 15) fresh = true;
            drawn = true;
        }
        const std::vector<std::uint32_t> reads = textures_read(at);
        if (std::any_of(reads.begin(), reads.end(),
                        [&](std::uint32_t t) { return is_target_texture(t); }))
            break;
        if (op == Op::Triangles) drawn = painted = true;
        if (!fresh && drawn) return 0;
        at = next;
        if (painted) kept = static_cast<std::size_t>(at - begin);
    }
    return fresh ? kept : 0;
}

void GpuBackend::close_first_commands() {
    if (!first_open_) return;
    first_open_ = false;
    plan_ = {};
    // The kept picture shows these commands when they begin the same way.
    if (kept_.valid && kept_.commands.size() <= stream_.size() &&
        std::equal(kept_.commands.begin(), kept_.commands.end(), stream_.begin()))
        plan_.shown = kept_.commands.size();
    const std::size_t common = keepable(stream_, last_first_);
    if (common > plan_.shown) plan_.keep_at = common;
    // A still frame is not sent, and its plan with it; the picture stays in use meanwhile.
    if (plan_.shown || plan_.keep_at) kept_.used = true;
    last_first_.assign(stream_.begin(), stream_.end());
}

void GpuBackend::run_first() {
    const std::uint8_t* const begin = stream_.data();
    const std::uint8_t* at = begin;
    if (plan_.shown) {
        const std::uint8_t* bind_end = command_end(begin);
        run(begin, bind_end);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, kept_.target.fbo);
        glBlitFramebuffer(0, 0, gl_bound_.w, gl_bound_.h, 0, 0, gl_bound_.w, gl_bound_.h,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, gl_bound_.fbo);
        stats_.draw_calls++;
        // Of the commands the picture shows, only what later draws read on is run (projections
        // and shader parameters).
        for (at = bind_end; at < begin + plan_.shown;) {
            const std::uint8_t* next = command_end(at);
            const auto op = read_at<Op>(at);
            if (op == Op::Projection || op == Op::Uniforms) run(at, next);
            at = next;
        }
    }
    if (plan_.keep_at) {
        run(at, begin + plan_.keep_at);
        at = begin + plan_.keep_at;
        keep_picture(plan_.keep_at);
    }
    run(at, begin + stream_.size());
}

void GpuBackend::keep_picture(std::size_t commands) {
    const int w = gl_bound_.w, h = gl_bound_.h;
    if (kept_.target.w != w || kept_.target.h != h) free_kept_target();
    if (!kept_.target.fbo) {
        if (!create_target(w, h)) return;
        kept_.target = targets_.back();
        targets_.pop_back();
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, kept_.target.fbo);
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, gl_bound_.fbo);
    kept_.commands.assign(stream_.begin(), stream_.begin() + static_cast<long>(commands));
    kept_.textures.clear();
    const std::uint8_t* const end = stream_.data() + commands;
    for (const std::uint8_t* at = stream_.data(); at < end; at = command_end(at))
        for (std::uint32_t t : textures_read(at)) kept_.textures.insert(t);
    kept_.valid = true;
}

void GpuBackend::forget_kept() {
    plan_ = {};
    kept_.valid = false;
    kept_.commands.clear();
    kept_.textures.clear();
}

void GpuBackend::free_kept_target() {
    // Called while the stream is being sent too: no send of its own, as free_target would.
    if (!kept_.target.fbo) return;
    glDeleteFramebuffers(1, &kept_.target.fbo);
    const std::uint32_t texture = kept_.target.texture;
    kept_.target = {};
    free_texture(texture);
}

void GpuBackend::end_frame_kept() {
    // A second of frames that neither showed nor kept the picture gives its memory back; a room
    // change's few frames keep the target for the new room's picture.
    kept_.idle_frames = kept_.used ? 0 : kept_.idle_frames + 1;
    if (kept_.idle_frames > kept_idle_frames && kept_.target.fbo) {
        free_kept_target();
        forget_kept();
    }
    kept_.used = false;
}

}  // namespace lt
