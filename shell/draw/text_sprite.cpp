#include "shell/draw/text_sprite.h"

#include <algorithm>
#include <string>

#include "platform/gfx/byte_buffer.h"
#include "platform/runtime/engine.h"
#include "platform/text/text_render.h"
#include "shell/draw/safe_sprite.h"
#include "shell/globals.h"

namespace lt {

SpriteId _text_to_sprite(std::string_view text, int size, int style, int max_width) {
    TextRender_create(std::string(text), size, style, std::max(0, max_width));
    const int w = TextRender_getWidth(), h = TextRender_getHeight();
    // The desktop renderer fills a byte buffer of the measured size; the sprite is made from it
    // directly, as it would be from a target holding the same pixels.
    ByteBuffer pixels(static_cast<std::size_t>(w) * h * 4);
    if (!TextRender_fill(pixels)) return no_sprite;
    SpriteStore& store = engine().gfx().sprites();
    const SpriteId s = store.add_pixels("text", w, h, pixels.bytes());
    if (const Sprite* sp = store.get(s))
        store.set_origin(s, (sp->bbox.left + sp->bbox.right) / 2,
                         (sp->bbox.top + sp->bbox.bottom) / 2);
    return s;
}

SpriteId text_sprite_align(SpriteId sprite, int h_align, int v_align) {
    SpriteStore& store = engine().gfx().sprites();
    const Sprite* s = store.get(sprite);
    if (!s) return sprite;
    const BoundingBox& b = s->bbox;
    auto place = [](int align, double low, double high) {
        switch (align) {
            case align_start:
                return low;
            case align_centre:
                return (low + high) / 2;
            case align_end:
                return high;
            default:
                return 0.0;
        }
    };
    store.set_origin(sprite, place(h_align, b.left, b.right), place(v_align, b.top, b.bottom));
    return sprite;
}

SpriteId get_spr_text(const std::string& key, std::string_view text, int size, int max_width,
                      int h_align, int v_align, int style) {
    auto& cache = g().rendered_sprites_map;
    if (auto it = cache.find(key); it != cache.end() && sprite_exists(it->second))
        return it->second;
    if (max_width < 0) max_width = static_cast<int>(engine().world().room_width());
    const SpriteId s =
        text_sprite_align(_text_to_sprite(text, size, style, max_width), h_align, v_align);
    // An entry whose sprite its user deleted is replaced, so every text rendered here is freed
    // with the room.
    cache[key] = s;
    return s;
}

void clear_rendered_sprites() {
    auto& cache = g().rendered_sprites_map;
    for (const auto& [key, sprite] : cache) sprite_safe_delete(sprite);
    cache.clear();
}

}  // namespace lt
