#include "platform/gfx/sprite_atlas.h"

#include <algorithm>

#include "platform/gfx/gpu_backend.h"
#include "platform/gfx/sprite.h"

namespace lt {

SpriteAtlas::~SpriteAtlas() = default;

namespace {

// A shelf takes pictures of its height or a little lower, so little height is wasted.
bool fits_height(int shelf_h, int h) {
    return shelf_h >= h && shelf_h <= h + h / 2 + 8;
}

}  // namespace

bool SpriteAtlas::place(Page& page, int w, int h, int& x, int& y) {
    for (auto g = page.gaps.begin(); g != page.gaps.end(); ++g) {
        if (!fits_height(g->h, h) || g->w < w) continue;
        x = g->x;
        y = g->y;
        g->x += w;
        g->w -= w;
        if (g->w == 0) page.gaps.erase(g);
        return true;
    }
    for (Shelf& s : page.shelves) {
        if (!fits_height(s.h, h) || page_size - s.x < w) continue;
        x = s.x;
        y = s.y;
        s.x += w;
        return true;
    }
    if (page_size - page.next_y < h) return false;
    page.shelves.push_back({page.next_y, h, w});
    x = 0;
    y = page.next_y;
    page.next_y += h;
    return true;
}

std::optional<SpriteAtlas::Place> SpriteAtlas::add(const std::uint8_t* rgba, int stride_px, int fx,
                                                   int fy, int w, int h) {
    if (!backend_ || w <= 0 || h <= 0 || w > max_side || h > max_side) return std::nullopt;
    const int pw = w + 2, ph = h + 2;
    int px = 0, py = 0;
    std::size_t index = 0;
    for (; index < pages_.size(); ++index)
        if (pages_[index].texture && place(pages_[index], pw, ph, px, py)) break;
    if (index == pages_.size()) {
        // A page whose texture went with its last frame, else a new page.
        index = static_cast<std::size_t>(
            std::find_if(pages_.begin(), pages_.end(), [](const Page& p) { return !p.texture; }) -
            pages_.begin());
        if (index == pages_.size()) {
            if (pages_.size() >= max_pages) return std::nullopt;
            pages_.emplace_back();
        }
        const std::uint32_t handle = backend_->create_texture(page_size, page_size, nullptr);
        if (!handle) return std::nullopt;
        Page& page = pages_[index];
        page.texture = std::make_shared<Texture>(backend_, handle, page_size, page_size);
        if (!place(page, pw, ph, px, py)) return std::nullopt;
    }
    std::vector<std::uint8_t> padded(static_cast<std::size_t>(pw) * ph * 4);
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x) {
            const int sx = fx + std::clamp(x - 1, 0, w - 1), sy = fy + std::clamp(y - 1, 0, h - 1);
            std::copy_n(rgba + (static_cast<std::size_t>(sy) * stride_px + sx) * 4, 4,
                        padded.data() + (static_cast<std::size_t>(y) * pw + x) * 4);
        }
    Page& page = pages_[index];
    backend_->write_texture_region(page.texture->handle(), px, py, pw, ph, padded.data());
    ++page.live;
    return Place{page.texture, px + 1, py + 1, static_cast<int>(index)};
}

void SpriteAtlas::release(int index, int fx, int fy, int w) {
    if (index < 0 || index >= static_cast<int>(pages_.size())) return;
    Page& page = pages_[static_cast<std::size_t>(index)];
    if (page.live <= 0) return;
    if (--page.live == 0) {
        page.shelves.clear();
        page.gaps.clear();
        page.next_y = 0;
        page.texture.reset();  // an empty page holds no memory
        return;
    }
    // The frame's padded run of its shelf.
    const int x = fx - 1, y = fy - 1, pw = w + 2;
    const auto shelf = std::find_if(page.shelves.begin(), page.shelves.end(),
                                    [&](const Shelf& s) { return s.y == y; });
    if (shelf == page.shelves.end()) return;
    Gap gap{x, y, pw, shelf->h};
    // Joined with the gaps it touches; a gap that reaches the shelf's end shortens the shelf.
    for (auto g = page.gaps.begin(); g != page.gaps.end();) {
        if (g->y == y && (g->x + g->w == gap.x || gap.x + gap.w == g->x)) {
            gap.w += g->w;
            gap.x = std::min(gap.x, g->x);
            g = page.gaps.erase(g);
        } else {
            ++g;
        }
    }
    if (gap.x + gap.w == shelf->x)
        shelf->x = gap.x;
    else
        page.gaps.push_back(gap);
}

std::size_t SpriteAtlas::pages_in_use() const {
    return static_cast<std::size_t>(
        std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.live > 0; }));
}

}  // namespace lt
