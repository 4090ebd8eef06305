// PNG pictures through the sprite loader without a GPU: the first byte gives the number of frames
// side by side (1 to 8), the rest is the file. A picture that loads has its frames, alpha masks
// and bounding box looked at, then is deleted. The decoder is also fed the bytes directly.

#include "platform/gfx/png.h"
#include "platform/gfx/sprite.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static lt::SpriteStore store(nullptr);
    const int frames = 1 + data[0] % 8;
    const std::vector<std::uint8_t> bytes(data + 1, data + size);
    lt::Image image;
    const bool decoded = lt::decode_png(bytes, image, nullptr);
    if (decoded && image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        __builtin_trap();

    const auto file = lt::fuzz::scratch_dir() / "picture.png";
    lt::fuzz::write_file(file, std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                                bytes.size()));
    lt::LoadError error;
    const lt::SpriteId id = store.load_png(file.string(), frames, &error);
    if (id.valid() != decoded) __builtin_trap();
    if (const lt::Sprite* s = store.get(id)) {
        for (const lt::AlphaMask& mask : s->masks)
            for (int y = -1; y <= mask.height; y += 1 + mask.height / 4)
                for (int x = -1; x <= mask.width; x += 1 + mask.width / 4) mask.at(x, y);
        if (s->bbox.left < 0 || s->bbox.right > s->width || s->bbox.top < 0 ||
            s->bbox.bottom > s->height)
            __builtin_trap();
        store.remove(id);
    }
    return 0;
}
