// The backend's frame: recording binds, projections, clears and draws into the command stream,
// dropping what an opaque full cover hides and turning one-to-one target copies into blits; and
// sending the stream to GL, whole at the frame's end unless it repeats the last frame.

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gfx/gpu_backend.h"

namespace lt {
namespace {

// Draw calls gather vertices in batch_ while the wanted state stays the same; close_batch turns
// the batch into bytes in stream_, and run later walks those bytes and makes the GL calls. A
// change of binding, projection or parameters that a waiting batch depends on closes it first,
// because closing reads those values. sent_ marks how much of stream_ GL has had, so a send in
// mid-frame goes on from there, while the bytes stay for end_frame to compare with shown_. The
// recording methods, run and command_end must agree on the byte layout of each command.
constexpr std::size_t stream_buffer_bytes = std::size_t{4} << 20;

// Returns the position after the value. The stream is packed without padding, so a value may lie
// at an address that does not suit T's alignment; hence memcpy and not a cast.
template <class T>
const std::uint8_t* take(const std::uint8_t* at, T& out) {
    std::memcpy(&out, at, sizeof(T));
    return at + sizeof(T);
}

// A framebuffer pixel position (x right, y up from GL's first row) of a vertex.
struct FbPoint {
    double x, y;
};

// Allows for float rounding in the projection: 319.9999 counts as pixel edge 320, while 320.5 is
// refused.
bool whole(double v) {
    return std::abs(v - std::round(v)) < 1e-3;
}

}  // namespace

void GpuBackend::put_bytes(const void* bytes, std::size_t n) {
    const auto* p = static_cast<const std::uint8_t*>(bytes);
    stream_.insert(stream_.end(), p, p + n);
}

// ---- recording ----

void GpuBackend::record_binding() {
    // close_first_commands takes the whole stream as the frame's first commands, so it must run
    // before the new Bind is added.
    close_first_commands();
    // Open when this Bind starts the stream and draws into frame_surface_; a frame_surface_ of 0
    // leaves it closed.
    first_open_ = stream_.empty() && frame_surface_ != 0 && bound_.fbo == frame_surface_;
    first_covered_ = false;
    put(Op::Bind);
    put(bound_.fbo);
    put(static_cast<std::uint8_t>(bound_.top_down));
    put(static_cast<std::uint8_t>(bound_.is_target));
    put(bound_.w);
    put(bound_.h);
    // Just past the Bind, so that close_batch can cut the stream back to here and still keep the
    // destination.
    segment_ = stream_.size();
    projection_due_ = true;
}

void GpuBackend::begin_command() {
    // A frame's stream begins with where drawing goes and how, whatever the frame before left;
    // the projection goes in just before the first command that needs it, so that a frame's
    // stream does not depend on what the frame before set last.
    if (stream_.empty() && bound_valid_) record_binding();
    if (!projection_due_) return;
    projection_due_ = false;
    put(Op::Projection);
    put_bytes(proj_, sizeof proj_);
}

void GpuBackend::bind_target(std::uint32_t fbo, int w, int h) {
    const Binding b{fbo, true, true, w, h};
    if (bound_valid_ && bound_ == b) return;
    // The waiting batch belongs to the old binding, whose size and orientation are read while it
    // is closed, so this comes before bound_ changes.
    close_batch();
    bound_ = b;
    bound_valid_ = true;
    // Makes end_frame send this frame even if its stream equals the last one.
    if (fbo != frame_surface_) writes_target_ = true;
    record_binding();
}

void GpuBackend::bind_window(int w, int h) {
    std::uint32_t fbo = 0;
    if (offscreen_window_) {
        if (window_.w != w || window_.h != h || !window_.fbo) {
            // Recorded commands may still name the old window framebuffer, so they go to GL before
            // it is freed.
            send();
            if (window_.fbo) {
                targets_.push_back(window_);
                free_target(window_.fbo);
            }
            window_ = {};
            if (create_target(w, h)) {
                // create_target leaves its record at the back of targets_. Taken out again, the
                // window is not found by record_blit as a copy source. If creation fails,
                // window_.fbo stays 0 and the next call tries again.
                window_ = targets_.back();
                targets_.pop_back();
            }
            // The new window holds nothing of the last picture, so an equal stream must not pass
            // for a repeat.
            changed_ = true;
        }
        fbo = window_.fbo;
    }
    const Binding b{fbo, offscreen_window_, false, w, h};
    if (bound_valid_ && bound_ == b) return;
    close_batch();
    bound_ = b;
    bound_valid_ = true;
    record_binding();
}

// Maps the rectangle x, y, w, h to GL's -1 to 1 range; w and h must not be 0. The orientation is
// read from the current binding and a later bind does not recompute it, so set the projection
// after binding.
void GpuBackend::set_projection(double x, double y, double w, double h) {
    // Rows that run top to bottom (targets, the offscreen window) keep the picture's first row at
    // the top, so their projection is flipped relative to a window's.
    const bool down = bound_.top_down;
    // With y = 0 and h = 240, a window gets ty = 1, so y = 0 maps to 1 and y = 240 to -1; a
    // top-down target gets ty = -1, so y = 0 maps to -1, GL's first row.
    const float sy = down ? 2.0f / static_cast<float>(h) : -2.0f / static_cast<float>(h);
    const float ty = down ? -1.0f - sy * static_cast<float>(y) : 1.0f - sy * static_cast<float>(y);
    const float sx = 2.0f / static_cast<float>(w);
    const float tx = -1.0f - sx * static_cast<float>(x);
    const float m[16] = {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, 1, 0, tx, ty, 0, 1};
    if (std::equal(m, m + 16, proj_)) return;
    // Closing the batch reads proj_ for its cover and blit tests, so it must happen before the new
    // matrix is copied in.
    close_batch();
    std::copy(m, m + 16, proj_);
    projection_due_ = true;
}

// Changes want_ alone. append compares it with the waiting batch's state at the next draw, so a
// mode set and put back between two draws does not split the batch.
void GpuBackend::set_blend(Blend mode) {
    want_.blend = mode;
}

void GpuBackend::set_color_write(bool r, bool g, bool b, bool a) {
    // One bit per channel, red lowest: red and alpha alone give 1 | 8 = 9, and all four give 15,
    // the value the cover and blit tests ask for.
    want_.mask = static_cast<std::uint8_t>((r ? 1 : 0) | (g ? 2 : 0) | (b ? 4 : 0) | (a ? 8 : 0));
}

// An index out of range, or one whose program has no GL id, falls back to program 0, the default
// shader.
void GpuBackend::use_program(int program) {
    want_.program = (program > 0 && program < static_cast<int>(programs_.size()) &&
                     programs_[static_cast<std::size_t>(program)].id)
                        ? program
                        : 0;
}

void GpuBackend::clear(Rgba c, bool masked) {
    // Earlier draws must stand before the clear in the stream, or they would be drawn over it.
    close_batch();
    begin_command();
    put(Op::Clear);
    put(c);
    put(static_cast<std::uint8_t>(masked ? want_.mask : 15));
}

// The pointer returned is good until the next call that grows or clears batch_, so fill it at
// once.
GpuVertex* GpuBackend::append(std::uint32_t texture, std::size_t count, bool premultiplied) {
    State s = want_;
    s.texture = texture ? texture : white_;
    // Without a texture the flag is dropped, so that untextured draws which differ in it alone
    // still share a batch.
    s.premultiplied = premultiplied && texture != 0;
    if (!batch_.empty() && !(s == batch_state_)) close_batch();
    batch_state_ = s;
    const std::size_t at = batch_.size();
    batch_.resize(at + count);
    return batch_.data() + at;
}

// Batches are joined end to end, so count must be a multiple of three or the triangles after it
// would be built from the wrong vertices.
void GpuBackend::triangles(std::uint32_t texture, const GpuVertex* v, std::size_t count,
                           bool premultiplied) {
    if (count == 0) return;
    std::copy(v, v + count, append(texture, count, premultiplied));
}

// Notes what the frame's commands read, so that before_change knows when they must be sent before
// a texture changes.
void GpuBackend::uses_texture(std::uint32_t texture) {
    frame_textures_.insert(texture);
}

// Reads six vertices, which the caller must have checked. A false answer costs only the saving:
// the earlier commands stay and the quad is drawn over them.
bool GpuBackend::covers_binding(const GpuVertex* v) const {
    // One quad (a, b, c, a, c, d) whose corners are the rectangle's, a and c opposite.
    const GpuVertex* corner[4] = {&v[0], &v[1], &v[2], &v[5]};
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
    FbPoint p[4];
    for (int i = 0; i < 4; ++i) {
        const double nx = proj_[0] * corner[i]->x + proj_[12];
        const double ny = proj_[5] * corner[i]->y + proj_[13];
        p[i] = {(nx + 1) * 0.5 * bound_.w, (ny + 1) * 0.5 * bound_.h};
        x0 = std::min(x0, p[i].x), x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y), y1 = std::max(y1, p[i].y);
    }
    // The second triangle must reuse corners a and c, or six vertices could leave part of the
    // rectangle empty.
    if (!(v[3].x == v[0].x && v[3].y == v[0].y && v[4].x == v[2].x && v[4].y == v[2].y))
        return false;
    // Exact comparison works here: corners with equal coordinates go through the same arithmetic
    // and come out equal, and a rotated or skewed quad fails.
    for (const FbPoint& q : p)
        if ((q.x != x0 && q.x != x1) || (q.y != y0 && q.y != y1)) return false;
    // Opposite corners must differ in both axes, which refuses a flat quad and one whose corners
    // repeat.
    if (p[0].x == p[2].x || p[0].y == p[2].y || p[1].x == p[3].x || p[1].y == p[3].y) return false;
    return x0 <= 0 && y0 <= 0 && x1 >= bound_.w && y1 >= bound_.h;
}

// Writes nothing until every test has passed, so on false the stream is as it was and close_batch
// records the quad as triangles.
bool GpuBackend::record_blit(const GpuVertex* v) {
    const State& s = batch_state_;
    // A GL blit ignores blending, the colour mask and shaders, so a quad that relies on one of
    // them must be drawn.
    if (s.blend != Blend::Off || s.mask != 15 || s.program != 0 || s.premultiplied) return false;
    const TargetRecord* src = nullptr;
    for (const TargetRecord& t : targets_)
        if (t.texture == s.texture) src = &t;
    // The texture must belong to a target, which has a framebuffer to read from, and not to the
    // one being drawn into.
    if (!src || src->fbo == bound_.fbo) return false;
    if (!(v[3].x == v[0].x && v[3].y == v[0].y && v[4].x == v[2].x && v[4].y == v[2].y))
        return false;
    // The corners by their texture coordinates, each at a whole framebuffer pixel.
    const GpuVertex* corner[4] = {&v[0], &v[1], &v[2], &v[5]};
    FbPoint at[2][2];
    int seen = 0;
    for (const GpuVertex* c : corner) {
        // A blit cannot tint, so each corner must be plain opaque white.
        if (c->r != 255 || c->g != 255 || c->b != 255 || c->a != 255) return false;
        if ((c->u != 0 && c->u != 1) || (c->v != 0 && c->v != 1)) return false;
        const double nx = proj_[0] * c->x + proj_[12], ny = proj_[5] * c->y + proj_[13];
        const FbPoint p{(nx + 1) * 0.5 * bound_.w, (ny + 1) * 0.5 * bound_.h};
        if (!whole(p.x) || !whole(p.y)) return false;
        // Indexed by u, then v: at[1][0] is where the source's right edge meets its v = 0 edge.
        at[c->u == 1][c->v == 1] = {std::round(p.x), std::round(p.y)};
        // One bit per corner: u = 1, v = 0 sets bit 2, and all four give 15. A repeated corner
        // leaves a bit unset, and part of at unfilled.
        seen |= 1 << ((c->u == 1) * 2 + (c->v == 1));
    }
    if (seen != 15) return false;
    // Axis-aligned, one texel to one pixel.
    if (at[1][0].y != at[0][0].y || at[0][1].x != at[0][0].x || at[1][1].x != at[1][0].x ||
        at[1][1].y != at[0][1].y)
        return false;
    // Absolute differences let mirrored copies through: a 320 by 240 source turned upside down
    // gives the destination 0, 240, 320, 0, and the blit flips it.
    if (std::abs(at[1][1].x - at[0][0].x) != src->w || std::abs(at[1][1].y - at[0][0].y) != src->h)
        return false;
    uses_texture(s.texture);
    put(Op::Blit);
    put(src->fbo);
    const std::int32_t r[8] = {0,
                               0,
                               src->w,
                               src->h,
                               static_cast<std::int32_t>(at[0][0].x),
                               static_cast<std::int32_t>(at[0][0].y),
                               static_cast<std::int32_t>(at[1][1].x),
                               static_cast<std::int32_t>(at[1][1].y)};
    put_bytes(r, sizeof r);
    return true;
}

void GpuBackend::close_batch() {
    if (batch_.empty()) return;
    // Puts a due Bind and Projection into the stream first, so that segment_ below refers to the
    // current binding.
    begin_command();
    const State& s = batch_state_;
    // Commands before sent_ have already run and cannot be taken back, hence the last test.
    if (s.blend == Blend::Off && s.mask == 15 && s.program == 0 && batch_.size() == 6 &&
        covers_binding(batch_.data()) && segment_ >= sent_) {
        // Everything drawn into this framebuffer since it was bound is overwritten.
        stream_.resize(segment_);
        // If these are still the frame's first commands, keepable may now treat them as
        // independent of what the surface held before.
        first_covered_ = first_open_;
        // The cut removed the projection and perhaps recorded parameters too; both must be put in
        // again before the draws that need them.
        projection_due_ = true;
        begin_command();
        for (Program& p : programs_) p.snapshot_due = true;
    }
    if (batch_.size() == 6 && record_blit(batch_.data())) {
        batch_.clear();
        return;
    }
    // Must come before the draw's own bytes, since run applies commands in stream order.
    record_uniforms(s.program);
    uses_texture(s.texture);
    put(Op::Triangles);
    put(s.texture);
    put(s.program);
    put(s.blend);
    put(s.mask);
    put(static_cast<std::uint8_t>(s.premultiplied));
    put(static_cast<std::uint32_t>(batch_.size()));
    put_bytes(batch_.data(), batch_.size() * sizeof(GpuVertex));
    batch_.clear();
}

// Draws from a buffer that GL already holds. The stream gets the buffer's name and count, not its
// vertices, and keepable ends the kept part at such a command.
void GpuBackend::draw_strip(std::uint32_t buffer, std::size_t count, std::uint32_t texture,
                            bool premultiplied) {
    if (!buffer || count < 3) return;
    close_batch();
    begin_command();
    State s = want_;
    s.texture = texture ? texture : white_;
    s.premultiplied = premultiplied && texture != 0;
    record_uniforms(s.program);
    uses_texture(s.texture);
    put(Op::Strip);
    put(buffer);
    put(static_cast<std::uint32_t>(count));
    put(s.texture);
    put(s.program);
    put(s.blend);
    put(s.mask);
    put(static_cast<std::uint8_t>(s.premultiplied));
}

// Call before altering a texture's contents. Draws already recorded are sent so that they see the
// old contents; changed_ is set if the last frame used it, since the stream's bytes show just its
// name; a kept picture made with it is dropped.
void GpuBackend::before_change(std::uint32_t texture) {
    // Closing the batch enters its texture in frame_textures_, which the next line looks up.
    close_batch();
    if (frame_textures_.count(texture)) send();
    if (shown_textures_.count(texture)) changed_ = true;
    if (kept_.textures.count(texture)) forget_kept();
}

void GpuBackend::flush() {
    send();
}

void GpuBackend::finish() {
    send();
    glFinish();
}

// Returns false when the frame was a repeat and nothing was sent. A send earlier in the frame
// makes sent_ nonzero and rules a repeat out.
bool GpuBackend::end_frame(bool force) {
    close_batch();
    close_first_commands();
    const bool repeat = !force && !changed_ && !writes_target_ && sent_ == 0 && stream_ == shown_;
    if (!repeat) {
        send();
        // The swap keeps this frame's bytes for the next comparison without a copy; the old ones,
        // now in stream_, are cleared below.
        shown_.swap(stream_);
        shown_textures_.swap(frame_textures_);
    }
    stream_.clear();
    plan_ = {};
    frame_textures_.clear();
    sent_ = 0;
    segment_ = 0;
    changed_ = false;
    writes_target_ = false;
    // Each program's parameters are recorded again at its first draw of the next frame, so that
    // equal frames give equal streams.
    for (Program& p : programs_) p.snapshot_due = true;
    end_frame_kept();
    return !repeat;
}

// ---- sending ----

void GpuBackend::send() {
    close_batch();
    close_first_commands();
    if (sent_ >= stream_.size()) return;
    // The plan's offsets count from the stream's start, so it applies only to the frame's first
    // send.
    if (sent_ == 0 && (plan_.shown || plan_.keep_at))
        run_first();
    else
        run(stream_.data() + sent_, stream_.data() + stream_.size());
    sent_ = stream_.size();
    plan_ = {};
}

void GpuBackend::gl_bind(const Binding& b) {
    if (gl_bound_valid_ && gl_bound_ == b) return;
    glBindFramebuffer(GL_FRAMEBUFFER, b.fbo);
    glViewport(0, 0, b.w, b.h);
    gl_bound_ = b;
    gl_bound_valid_ = true;
}

// For use after GL was bound to another framebuffer behind gl_bound_'s back; the viewport is left
// alone.
void GpuBackend::restore_gl_binding() {
    glBindFramebuffer(GL_FRAMEBUFFER, gl_bound_valid_ ? gl_bound_.fbo : 0);
}

void GpuBackend::draw_batch(const State& s, const std::uint8_t* v, std::size_t count) {
    if (!apply(s)) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The stream buffer is filled front to back, one batch after another; only when it is full
    // does it get fresh storage (the driver orphans the old, so no draw still reading it waits).
    const std::size_t bytes = count * sizeof(GpuVertex);
    if (bytes > vbo_capacity_ || vbo_used_ + bytes > vbo_capacity_) {
        vbo_capacity_ = std::max({vbo_capacity_, bytes, stream_buffer_bytes});
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vbo_capacity_), nullptr,
                     GL_STREAM_DRAW);
        vbo_used_ = 0;
    }
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(vbo_used_),
                    static_cast<GLsizeiptr>(bytes), v);
    // vbo_used_ grows by whole vertices and restarts at 0, so the division is exact.
    const auto first = static_cast<GLint>(vbo_used_ / sizeof(GpuVertex));
    vbo_used_ += bytes;
    glDrawArrays(GL_TRIANGLES, first, static_cast<GLsizei>(count));
    stats_.draw_calls++;
}

// Both pointers must lie on command boundaries. Each case must move at past its whole command,
// even when nothing is drawn, or the next opcode is read from the wrong place.
void GpuBackend::run(const std::uint8_t* at, const std::uint8_t* end) {
    auto read_state = [&](State& s) {
        at = take(at, s.texture);
        at = take(at, s.program);
        at = take(at, s.blend);
        at = take(at, s.mask);
        std::uint8_t premultiplied = 0;
        at = take(at, premultiplied);
        s.premultiplied = premultiplied != 0;
    };
    while (at < end) {
        Op op{};
        at = take(at, op);
        switch (op) {
            case Op::Bind: {
                Binding b;
                std::uint8_t down = 0, target = 0;
                at = take(at, b.fbo);
                at = take(at, down);
                at = take(at, target);
                at = take(at, b.w);
                at = take(at, b.h);
                b.top_down = down != 0;
                b.is_target = target != 0;
                gl_bind(b);
                break;
            }
            case Op::Projection:
                std::memcpy(gl_proj_, at, sizeof gl_proj_);
                at += sizeof gl_proj_;
                // Programs compare their own serial with this one and upload the matrix when it
                // differs.
                ++gl_proj_serial_;
                break;
            case Op::Clear: {
                Rgba c;
                std::uint8_t m = 15;
                at = take(at, c);
                at = take(at, m);
                // glClear obeys the colour mask, so the recorded mask is set first, and applied_
                // is told what GL now has.
                glColorMask(m & 1, (m >> 1) & 1, (m >> 2) & 1, (m >> 3) & 1);
                applied_.mask = m;
                glClearColor(c.r, c.g, c.b, c.a);
                glClear(GL_COLOR_BUFFER_BIT);
                break;
            }
            case Op::Triangles: {
                State s;
                read_state(s);
                std::uint32_t count = 0;
                at = take(at, count);
                draw_batch(s, at, count);
                at += static_cast<std::size_t>(count) * sizeof(GpuVertex);
                break;
            }
            case Op::Strip: {
                std::uint32_t buffer = 0, count = 0;
                at = take(at, buffer);
                at = take(at, count);
                State s;
                read_state(s);
                // The state has been read by now, so skipping the draw still leaves at on the next
                // command.
                if (!apply(s)) break;
                glBindVertexArray(buffer_vao_);
                glBindBuffer(GL_ARRAY_BUFFER, buffer);
                point_attributes();
                glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(count));
                glBindVertexArray(vao_);
                glBindBuffer(GL_ARRAY_BUFFER, vbo_);
                stats_.draw_calls++;
                break;
            }
            case Op::Uniforms:
                at = run_uniforms(at);
                break;
            case Op::Blit: {
                std::uint32_t src = 0;
                std::int32_t r[8];
                at = take(at, src);
                std::memcpy(r, at, sizeof r);
                at += sizeof r;
                // Changes the read side alone; the draw side stays the bound framebuffer, which
                // receives the copy.
                glBindFramebuffer(GL_READ_FRAMEBUFFER, src);
                glBlitFramebuffer(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7],
                                  GL_COLOR_BUFFER_BIT, GL_NEAREST);
                glBindFramebuffer(GL_READ_FRAMEBUFFER, gl_bound_.fbo);
                stats_.draw_calls++;
                break;
            }
        }
    }
}

}  // namespace lt
