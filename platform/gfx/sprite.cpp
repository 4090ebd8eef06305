#include "platform/gfx/sprite.h"

#include <algorithm>
#include <bit>

#include "platform/gfx/gpu_backend.h"
#include "platform/gfx/picture_loader.h"
#include "platform/gfx/sprite_atlas.h"

namespace lt {
namespace {

// Gives the atlas back the places of a sprite's frames (`pages`: the page of each frame).
void release_frames(SpriteAtlas& atlas, const Sprite& sprite, std::vector<int>& pages) {
    for (std::size_t f = 0; f < pages.size() && f < sprite.frames.size(); ++f) {
        const SpriteFrame& fr = sprite.frames[f];
        atlas.release(pages[f], fr.x, fr.y, fr.w);
    }
    pages.clear();
}

}  // namespace

Texture::Texture(GpuBackend* backend, std::uint32_t handle, int width, int height)
    : backend_(backend), handle_(handle), width_(width), height_(height) {}

Texture::~Texture() {
    if (backend_ && handle_) backend_->free_texture(handle_);
}

AlphaMask make_alpha_mask(const std::uint8_t* rgba, int stride_px, int x, int y, int w, int h) {
    AlphaMask m;
    m.width = w;
    m.height = h;
    m.bits.assign((static_cast<std::size_t>(w) * h + 63) / 64, 0);
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            const std::size_t src = (static_cast<std::size_t>(y + py) * stride_px + (x + px)) * 4;
            if (rgba[src + 3] > 0) m.set(px, py);
        }
    return m;
}

long AlphaMask::count() const {
    long n = 0;
    for (std::uint64_t word : bits) n += std::popcount(word);
    return n;
}

BoundingBox mask_bounds(const std::vector<AlphaMask>& masks, int width, int height) {
    int left = width, top = height, right = -1, bottom = -1;
    for (const auto& m : masks)
        for (int py = 0; py < m.height; ++py)
            for (int px = 0; px < m.width; ++px)
                if (m.at(px, py)) {
                    left = std::min(left, px);
                    right = std::max(right, px);
                    top = std::min(top, py);
                    bottom = std::max(bottom, py);
                }
    if (right < 0) return {0, 0, static_cast<double>(width), static_cast<double>(height)};
    return {static_cast<double>(left), static_cast<double>(top), right + 1.0, bottom + 1.0};
}

SpriteId SpriteStore::load_png(const std::string& path, int frames, LoadError* error) {
    std::optional<PreparedPicture> ahead = loader_->take(path, frames);
    PreparedPicture p = ahead ? std::move(*ahead) : prepare_png(path, frames);
    if (!p.error.empty()) {
        if (error) error->message = p.error;
        return no_sprite;
    }
    return add_prepared(std::move(p));
}

SpriteId SpriteStore::add_pixels(const std::string& name, int width, int height,
                                 const std::vector<std::uint8_t>& rgba, int frames) {
    return add_prepared(prepare_picture(name, width, height, rgba, frames));
}

SpriteId SpriteStore::add_prepared(PreparedPicture p) {
    if (!p.error.empty()) return no_sprite;
    const int width = p.width, height = p.height, frames = p.frames;
    const std::vector<std::uint8_t>& rgba = p.rgba;
    Sprite s;
    s.name = p.name;
    s.width = width / frames;
    s.height = height;
    s.masks = std::move(p.masks);
    s.bbox = p.bbox;
    s.visible = p.bbox;
    s.opaque = p.opaque;
    std::vector<int> pages;
    if (backend_ && atlas_on_ && s.width <= SpriteAtlas::max_side &&
        s.height <= SpriteAtlas::max_side) {
        for (int f = 0; f < frames; ++f) {
            auto place = atlas_->add(rgba.data(), width, f * s.width, 0, s.width, s.height);
            if (!place) break;
            s.frames.push_back({place->texture, place->x, place->y, s.width, s.height,
                                SpriteAtlas::page_size, SpriteAtlas::page_size});
            pages.push_back(place->page);
        }
        if (static_cast<int>(s.frames.size()) != frames) {  // the atlas is full: no atlas
            release_frames(*atlas_, s, pages);
            s.frames.clear();
        }
    }
    if (!s.frames.empty()) {
        const SpriteId id = add_frames(std::move(s));
        slots_[id.index].atlas_pages = std::move(pages);
        return id;
    }
    // Frames side by side get a one-pixel border copied from their own edge pixels, so that
    // filtering at a frame's edge never reaches into its neighbour.
    const int pad = frames > 1 ? 1 : 0;
    const int sheet_w = frames * (s.width + 2 * pad), sheet_h = height + 2 * pad;
    std::shared_ptr<Texture> texture;
    if (backend_) {
        std::uint32_t handle = 0;
        if (pad == 0) {
            handle = backend_->create_texture(width, height, rgba.data());
        } else {
            std::vector<std::uint8_t> sheet(static_cast<std::size_t>(sheet_w) * sheet_h * 4);
            for (int f = 0; f < frames; ++f)
                for (int y = 0; y < sheet_h; ++y)
                    for (int x = 0; x < s.width + 2; ++x) {
                        const int sx = f * s.width + std::clamp(x - 1, 0, s.width - 1);
                        const int sy = std::clamp(y - 1, 0, height - 1);
                        const std::size_t from = (static_cast<std::size_t>(sy) * width + sx) * 4;
                        const std::size_t to =
                            (static_cast<std::size_t>(y) * sheet_w + f * (s.width + 2) + x) * 4;
                        std::copy_n(rgba.data() + from, 4, sheet.data() + to);
                    }
            handle = backend_->create_texture(sheet_w, sheet_h, sheet.data());
        }
        texture = std::make_shared<Texture>(backend_, handle, sheet_w, sheet_h);
    }
    for (int f = 0; f < frames; ++f)
        s.frames.push_back(
            {texture, f * (s.width + 2 * pad) + pad, pad, s.width, s.height, sheet_w, sheet_h});
    return add_frames(std::move(s));
}

SpriteStore::SpriteStore(GpuBackend* backend)
    : backend_(backend),
      atlas_(std::make_unique<SpriteAtlas>(backend)),
      loader_(std::make_unique<PictureLoader>()) {}

void SpriteStore::load_ahead(const std::string& path, int frames) {
    loader_->ahead(path, frames);
}

void SpriteStore::drop_ahead() {
    loader_->drop();
}

std::size_t SpriteStore::waiting_ahead() const {
    return loader_->waiting();
}

SpriteStore::~SpriteStore() {
    slots_.clear();
    atlas_.reset();
}

std::size_t SpriteStore::atlas_pages_in_use() const {
    return atlas_->pages_in_use();
}

bool SpriteStore::ensure_own_texture(SpriteId id) {
    Sprite* s = get_mutable(id);
    if (!s) return false;
    Slot& slot = slots_[id.index];
    if (!backend_ || slot.atlas_pages.empty()) return true;
    std::vector<std::vector<std::uint8_t>> pixels;
    for (const SpriteFrame& fr : s->frames)
        pixels.push_back(fr.texture ? backend_->read_texture_region(fr.texture->handle(), fr.x,
                                                                    fr.y, fr.w, fr.h)
                                    : std::vector<std::uint8_t>{});
    release_frames(*atlas_, *s, slot.atlas_pages);
    for (std::size_t f = 0; f < s->frames.size(); ++f) {
        SpriteFrame& fr = s->frames[f];
        if (!fr.texture) continue;
        fr.texture = std::make_shared<Texture>(
            backend_, backend_->create_texture(fr.w, fr.h, pixels[f].data()), fr.w, fr.h);
        fr.x = fr.y = 0;
        fr.sheet_w = fr.w;
        fr.sheet_h = fr.h;
    }
    return true;
}

SpriteId SpriteStore::add_frames(Sprite sprite) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.sprite = std::make_unique<Sprite>(std::move(sprite));
    ++live_;
    return {index, slot.generation};
}

const Sprite* SpriteStore::get(SpriteId id) const {
    if (!id.valid() || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    if (slot.generation != id.generation) return nullptr;
    return slot.sprite.get();
}

Sprite* SpriteStore::get_mutable(SpriteId id) {
    return const_cast<Sprite*>(static_cast<const SpriteStore*>(this)->get(id));
}

void SpriteStore::remove(SpriteId id) {
    if (!get(id)) return;
    Slot& slot = slots_[id.index];
    release_frames(*atlas_, *slot.sprite, slot.atlas_pages);
    slot.sprite.reset();
    ++slot.generation;
    free_.push_back(id.index);
    --live_;
}

void SpriteStore::set_origin(SpriteId id, double x, double y) {
    if (Sprite* s = get_mutable(id)) {
        s->xorigin = x;
        s->yorigin = y;
    }
}

void SpriteStore::set_nine_slice(SpriteId id, int left, int top, int right, int bottom) {
    if (Sprite* s = get_mutable(id)) s->nine = {true, left, top, right, bottom};
}

}  // namespace lt
