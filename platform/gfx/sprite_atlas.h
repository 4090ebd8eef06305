#pragma once
// Atlas pages for small pictures: frames of up to 512 x 512 pixels are packed into shared
// textures (in shelves), so that draws of different sprites go out in one draw call. Each frame
// gets a one-pixel border copied from its own edge pixels, so filtering never reaches into a
// neighbour. A page's texture is freed when every frame on it is gone (the room change frees the
// run-time pictures, so pages empty and refill room by room); before that, the room a gone frame
// leaves in its shelf takes later frames of that shelf's height, so pictures that outlive rooms
// (the persistent entities') do not make each room start a page of its own.
//
// Pages are small, so the last one a room starts wastes little: a software renderer keeps every
// texel of a texture in memory, and the menu's pictures take a quarter of a 2048 x 2048 page.
// A page holds two rows of two of the largest framed pictures (1028 x 1028, 4 MiB). Pages never
// grow: a frame's texture coordinates are kept by some users (skeleton attachments, frozen
// meshes), so a page keeps the size it was made with.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace lt {

class GpuBackend;
class Texture;

class SpriteAtlas {
public:
    static constexpr int max_side = 512;
    static constexpr int page_size = 2 * (max_side + 2);
    static constexpr std::size_t max_pages = 64;

    explicit SpriteAtlas(GpuBackend* backend) : backend_(backend) {}
    ~SpriteAtlas();

    struct Place {
        std::shared_ptr<Texture> texture;
        int x = 0, y = 0;  // the frame's top-left pixel in the page
        int page = -1;
    };
    // Copies the frame (x, y, w, h) of RGBA pixels `stride_px` wide into a page; nothing when it
    // is too large for the atlas or every page is full.
    std::optional<Place> add(const std::uint8_t* rgba, int stride_px, int x, int y, int w, int h);
    // The frame placed at (x, y), `w` wide, on `page` is gone (as `add` gave them); its room on
    // the page serves later frames.
    void release(int page, int x, int y, int w);
    std::size_t pages_in_use() const;

private:
    struct Shelf {
        int y = 0, h = 0, x = 0;
    };
    // A free run of a shelf left by frames that are gone.
    struct Gap {
        int x = 0, y = 0, w = 0, h = 0;
    };
    struct Page {
        std::shared_ptr<Texture> texture;  // none while the page is empty
        std::vector<Shelf> shelves;
        std::vector<Gap> gaps;
        int next_y = 0;
        int live = 0;
    };
    GpuBackend* backend_;
    std::vector<Page> pages_;

    bool place(Page& page, int w, int h, int& x, int& y);
};

}  // namespace lt
