#pragma once
// Sprites: pictures with an origin, a size, a bounding box, sub-images, nine-slice borders and
// per-pixel alpha masks for hit tests, or skeletons. The CPU side (size, masks, skeleton data)
// exists in every video mode, so hit tests and animation timing work headless; textures exist
// only when something draws.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lt {

class GpuBackend;
class PictureLoader;
struct PreparedPicture;
class SkeletonData;
class SpriteAtlas;

struct SpriteId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 = no sprite

    bool valid() const { return generation != 0; }
    explicit operator bool() const { return valid(); }
    bool operator==(const SpriteId&) const = default;
};
inline constexpr SpriteId no_sprite{};

// A GPU texture; freed with its last owner.
class Texture {
public:
    Texture(GpuBackend* backend, std::uint32_t handle, int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    std::uint32_t handle() const { return handle_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    GpuBackend* backend_;
    std::uint32_t handle_;
    int width_, height_;
};

// One sub-image: a rectangle of a texture (or no texture when nothing draws).
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    int x = 0, y = 0, w = 0, h = 0;
    int sheet_w = 0, sheet_h = 0;  // size of the whole picture the frame lies in (0: the texture's)
};

// Where a frame is opaque enough to be hit: one bit a pixel, rows top to bottom, packed one after
// the other (a sprite keeps its masks for as long as it lives, so they are kept small).
struct AlphaMask {
    int width = 0, height = 0;
    std::vector<std::uint64_t> bits;

    bool at(int px, int py) const {
        if (px < 0 || py < 0 || px >= width || py >= height) return false;
        const std::size_t i = static_cast<std::size_t>(py) * width + px;
        return (bits[i / 64] >> (i % 64)) & 1;
    }
    void set(int px, int py) {
        const std::size_t i = static_cast<std::size_t>(py) * width + px;
        bits[i / 64] |= std::uint64_t{1} << (i % 64);
    }
    // The opaque pixels.
    long count() const;
    bool operator==(const AlphaMask&) const = default;
};

struct NineSlice {
    bool enabled = false;
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct BoundingBox {
    double left = 0, top = 0, right = 0, bottom = 0;  // in sprite pixels, right/bottom exclusive
};

struct Sprite {
    std::string name;  // the file it came from, or a label
    int width = 0, height = 0;
    double xorigin = 0, yorigin = 0;
    std::vector<SpriteFrame> frames;
    std::vector<AlphaMask> masks;  // one per frame
    BoundingBox bbox;
    // Where any frame has a pixel that is not fully transparent, for pictures made from pixels
    // (nothing is drawn outside it); none where the picture can change (targets, skeletons).
    std::optional<BoundingBox> visible;
    bool opaque = false;  // made from pixels that are all fully opaque
    NineSlice nine;
    bool premultiplied = false;
    std::shared_ptr<const SkeletonData> skeleton;  // set for skeleton sprites

    bool is_skeleton() const { return skeleton != nullptr; }
    int frame_count() const { return frames.empty() ? 1 : static_cast<int>(frames.size()); }
};

struct LoadError {
    std::string message;
};

// Owns every sprite of the run by generational id. Pictures of up to 512 x 512 pixels a frame
// share atlas pages (sprite_atlas.h), so a frame's texture may hold other pictures: draw a frame
// through its rectangle (x, y, w, h) in the texture, never the texture whole.
class SpriteStore {
public:
    explicit SpriteStore(GpuBackend* backend);
    ~SpriteStore();
    SpriteStore(const SpriteStore&) = delete;
    SpriteStore& operator=(const SpriteStore&) = delete;

    // A PNG file, as `frames` sub-images side by side. On failure returns no_sprite and fills
    // error. A file asked ahead with the same frames is taken from the worker.
    SpriteId load_png(const std::string& path, int frames = 1, LoadError* error = nullptr);
    // Reads a file on the worker thread for a later load_png (picture_loader.h).
    void load_ahead(const std::string& path, int frames = 1);
    // Forgets the files asked ahead and not loaded yet.
    void drop_ahead();
    std::size_t waiting_ahead() const;
    // The worker threads that read pictures and skeletons ahead.
    PictureLoader& read_ahead() { return *loader_; }
    // RGBA pixels, straight alpha, rows top to bottom; no_sprite for a size that does not match.
    SpriteId add_pixels(const std::string& name, int width, int height,
                        const std::vector<std::uint8_t>& rgba, int frames = 1);
    // A sprite of prepared pixels (picture_loader.h); no_sprite for one with an error.
    SpriteId add_prepared(PreparedPicture picture);
    // A sprite whose picture is an existing texture region (render targets, atlases).
    SpriteId add_frames(Sprite sprite);

    bool exists(SpriteId id) const { return get(id) != nullptr; }
    const Sprite* get(SpriteId id) const;
    Sprite* get_mutable(SpriteId id);
    void remove(SpriteId id);
    void set_origin(SpriteId id, double x, double y);
    void set_nine_slice(SpriteId id, int left, int top, int right, int bottom);
    std::size_t count() const { return live_; }

    // Pictures added from now on go into atlas pages (on) or get textures of their own (off).
    void set_atlas(bool on) { atlas_on_ = on; }
    std::size_t atlas_pages_in_use() const;
    // Gives every frame of a sprite a texture of its own (a repeating sampler needs one).
    bool ensure_own_texture(SpriteId id);

    GpuBackend* backend() const { return backend_; }

private:
    struct Slot {
        std::unique_ptr<Sprite> sprite;
        std::uint32_t generation = 1;
        std::vector<int> atlas_pages;  // the page of each frame placed in the atlas (-1 none)
    };
    GpuBackend* backend_;
    std::unique_ptr<SpriteAtlas> atlas_;
    std::unique_ptr<PictureLoader> loader_;
    bool atlas_on_ = true;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t live_ = 0;
};

// Builds the alpha mask and the opaque bounding box of RGBA pixels (straight alpha).
AlphaMask make_alpha_mask(const std::uint8_t* rgba, int stride_px, int x, int y, int w, int h);
BoundingBox mask_bounds(const std::vector<AlphaMask>& masks, int width, int height);

}  // namespace lt
