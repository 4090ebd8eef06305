// Render targets: creation, the target stack, clearing, pixel read-back and write, PNG and byte
// buffers, and sprites copied from targets.

#include <algorithm>
#include <cstring>

#include "platform/core/log.h"
#include "platform/gfx/byte_buffer.h"
#include "platform/gfx/gfx.h"
#include "platform/gfx/gpu_backend.h"
#include "platform/gfx/png.h"

namespace lt {

TargetId Gfx::create_target(int w, int h) {
    if (w <= 0 || h <= 0 || w > max_image_side || h > max_image_side) {
        report("render target size " + std::to_string(w) + "x" + std::to_string(h) + " refused");
        return no_target;
    }
    std::uint32_t handle = 0;
    if (gpu_) {
        handle = gpu_->create_target(w, h);
        if (!handle) return no_target;
    }
    std::uint32_t index = 0;
    while (index < targets_.size() && targets_[index].live) ++index;
    if (index == targets_.size()) targets_.emplace_back();
    TargetSlot& s = targets_[index];
    s.w = w;
    s.h = h;
    s.handle = handle;
    s.live = true;
    s.pixels.clear();
    return {index, s.generation};
}

bool Gfx::target_exists(TargetId t) const {
    return slot(t) != nullptr;
}
int Gfx::target_width(TargetId t) const {
    return slot(t) ? slot(t)->w : 0;
}
int Gfx::target_height(TargetId t) const {
    return slot(t) ? slot(t)->h : 0;
}

void Gfx::free_target(TargetId t) {
    if (!slot(t)) return;
    if (t == app_surface_) {
        report("the game picture is not freed by free_target");
        return;
    }
    TargetSlot& s = targets_[t.index];
    if (gpu_ && s.handle) gpu_->free_target(s.handle);
    s.live = false;
    s.handle = 0;
    s.pixels = {};
    ++s.generation;
    const auto before = target_stack_.size();
    std::erase(target_stack_, t);
    if (target_stack_.size() != before) {
        report("a render target was freed while drawing went into it");
        apply_space();
    }
}

void Gfx::lose_targets() {
    if (gpu_) gpu_->flush();
    for (auto& s : targets_) {
        if (!s.live) continue;
        if (gpu_ && s.handle) gpu_->free_target(s.handle);
        s.live = false;
        s.handle = 0;
        s.pixels = {};
        ++s.generation;
    }
    target_stack_.clear();
    app_surface_ = no_target;
}

void Gfx::set_target(TargetId t) {
    if (!slot(t)) {
        report("set_target: no such render target");
        return;
    }
    if (target_stack_.size() >= 64) {
        report("set_target: too many render targets set at once");
        return;
    }
    target_stack_.push_back(t);
    apply_space();
}

void Gfx::reset_target() {
    if (target_stack_.empty()) return;
    target_stack_.pop_back();
    apply_space();
}

void Gfx::clear(int color, double alpha) {
    if (gpu_) {
        gpu_->clear(to_rgba(color, alpha), true);
        return;
    }
    TargetSlot* s = slot(current_target());
    if (!s) return;
    const std::uint8_t value[4] = {
        static_cast<std::uint8_t>(color_red(color)), static_cast<std::uint8_t>(color_green(color)),
        static_cast<std::uint8_t>(color_blue(color)), unit_to_byte(alpha)};
    const bool all = color_write_[0] && color_write_[1] && color_write_[2] && color_write_[3];
    if (all && s->pixels.empty() && !value[0] && !value[1] && !value[2] && !value[3]) return;
    s->pixels.resize(static_cast<std::size_t>(s->w) * s->h * 4, 0);
    for (std::size_t i = 0; i < s->pixels.size(); i += 4)
        for (std::size_t c = 0; c < 4; ++c)
            if (color_write_[c]) s->pixels[i + c] = value[c];
}

std::vector<std::uint8_t> Gfx::read_target(TargetId t) {
    const TargetSlot* s = slot(t);
    if (!s) {
        report("read_target: no such render target");
        return {};
    }
    return read_target(t, 0, 0, s->w, s->h);
}

std::vector<std::uint8_t> Gfx::read_target(TargetId t, int x, int y, int w, int h) {
    const TargetSlot* s = slot(t);
    if (!s || w <= 0 || h <= 0 || w > max_image_side || h > max_image_side) return {};
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * h * 4, 0);
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, s->w), y1 = std::min(y + h, s->h);
    if (x0 >= x1 || y0 >= y1) return out;
    const std::size_t row = static_cast<std::size_t>(x1 - x0) * 4;
    if (gpu_) {
        const bool whole = x0 == x && y0 == y && x1 - x0 == w && y1 - y0 == h;
        std::vector<std::uint8_t> part =
            gpu_->read_target_pixels(s->handle, x0, y0, x1 - x0, y1 - y0);
        if (whole) return part;
        for (int r = y0; r < y1; ++r)
            std::memcpy(out.data() + (static_cast<std::size_t>(r - y) * w + (x0 - x)) * 4,
                        part.data() + static_cast<std::size_t>(r - y0) * row, row);
        return out;
    }
    if (s->pixels.empty()) return out;
    for (int r = y0; r < y1; ++r)
        std::memcpy(out.data() + (static_cast<std::size_t>(r - y) * w + (x0 - x)) * 4,
                    s->pixels.data() + (static_cast<std::size_t>(r) * s->w + x0) * 4, row);
    return out;
}

void Gfx::write_target(TargetId t, const std::vector<std::uint8_t>& rgba) {
    TargetSlot* s = slot(t);
    if (!s) {
        report("write_target: no such render target");
        return;
    }
    if (rgba.size() != static_cast<std::size_t>(s->w) * s->h * 4) {
        report("write_target: " + std::to_string(rgba.size()) + " bytes for a " +
               std::to_string(s->w) + "x" + std::to_string(s->h) + " target");
        return;
    }
    if (gpu_)
        gpu_->write_texture(gpu_->target_texture(s->handle), s->w, s->h, rgba.data());
    else
        s->pixels = rgba;
}

bool Gfx::buffer_get_target(TargetId t, ByteBuffer& buffer, std::size_t offset) {
    if (!slot(t)) {
        report("buffer_get_target: no such render target");
        return false;
    }
    const std::vector<std::uint8_t> pixels = read_target(t);
    if (buffer.size() < offset + pixels.size()) buffer.resize(offset + pixels.size());
    std::copy(pixels.begin(), pixels.end(), buffer.bytes().begin() + static_cast<long>(offset));
    return true;
}

bool Gfx::buffer_set_target(TargetId t, const ByteBuffer& buffer, std::size_t offset) {
    const TargetSlot* s = slot(t);
    if (!s) {
        report("buffer_set_target: no such render target");
        return false;
    }
    const std::size_t n = static_cast<std::size_t>(s->w) * s->h * 4;
    if (buffer.size() < offset + n) {
        report("buffer_set_target: the buffer is shorter than the target");
        return false;
    }
    write_target(t,
                 std::vector<std::uint8_t>(buffer.bytes().begin() + static_cast<long>(offset),
                                           buffer.bytes().begin() + static_cast<long>(offset + n)));
    return true;
}

bool Gfx::save_target_png(TargetId t, const std::filesystem::path& file) {
    const TargetSlot* s = slot(t);
    if (!s) {
        report("save_target_png: no such render target");
        return false;
    }
    const int w = s->w, h = s->h;
    const auto pixels = read_target(t);
    if (write_png(file, w, h, pixels.data())) return true;
    log_.debug_output("[gfx] cannot write " + file.string());
    return false;
}

std::pair<int, double> Gfx::read_pixel(TargetId t, int x, int y) {
    const auto p = read_target(t, x, y, 1, 1);
    if (p.size() < 4) return {0, 0.0};
    return {make_color_rgb(p[0], p[1], p[2]), p[3] / 255.0};
}

SpriteId Gfx::sprite_from_target(TargetId t, int x, int y, int w, int h) {
    if (!slot(t)) {
        report("sprite_from_target: no such render target");
        return no_sprite;
    }
    if (w <= 0 || h <= 0) return no_sprite;
    return sprites_.add_pixels("target", w, h, read_target(t, x, y, w, h));
}

}  // namespace lt
