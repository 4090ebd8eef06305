#include "shell/draw/safe_sprite.h"

#include "platform/runtime/engine.h"
#include "shell/logging.h"

namespace lt {

bool sprite_exists(SpriteId s) {
    return s.valid() && engine().gfx().sprites().exists(s);
}

void safe_sprite_index(Entity& self, SpriteId s) {
    if (sprite_exists(s)) self.set_sprite(s);
}

void safe_draw_self(Entity& self) {
    if (sprite_exists(self.sprite())) self.draw_self();
}

void safe_draw_sprite(SpriteId s, double frame, double x, double y) {
    if (sprite_exists(s)) engine().gfx().draw_sprite(s, frame, x, y);
}

void safe_draw_sprite_ext(SpriteId s, double frame, double x, double y, double xscale,
                          double yscale, double angle, int color, double alpha) {
    if (sprite_exists(s))
        engine().gfx().draw_sprite(s, frame, x, y, {xscale, yscale, angle, color, alpha});
}

void safe_draw_sprite_part(SpriteId s, double frame, double left, double top, double width,
                           double height, double x, double y) {
    if (sprite_exists(s)) engine().gfx().draw_sprite_part(s, frame, left, top, width, height, x, y);
}

void safe_draw_sprite_part_ext(SpriteId s, double frame, double left, double top, double width,
                               double height, double x, double y, double xscale, double yscale,
                               int color, double alpha) {
    if (sprite_exists(s))
        engine().gfx().draw_sprite_part(s, frame, left, top, width, height, x, y,
                                        {xscale, yscale, 0, color, alpha});
}

void safe_draw_sprite_pos(SpriteId s, double frame, double x1, double y1, double x2, double y2,
                          double x3, double y3, double x4, double y4, double alpha) {
    if (sprite_exists(s))
        engine().gfx().draw_sprite_pos(s, frame, {x1, y1, x2, y2, x3, y3, x4, y4}, alpha);
}

SpriteId sprite_addd(std::string_view file, bool centre) {
    const std::filesystem::path path = engine().asset(file);
    if (path.empty()) {
        logging(log_warning, "sprite_addd: the path leaves the asset folder: " + std::string(file));
        return no_sprite;
    }
    SpriteStore& store = engine().gfx().sprites();
    LoadError error;
    const SpriteId s = store.load_png(path.string(), 1, &error);
    if (!s) {
        logging(log_warning, "sprite_addd: " + error.message);
        return no_sprite;
    }
    if (centre) {
        const Sprite* sp = store.get(s);
        store.set_origin(s, sp->width / 2.0, sp->height / 2.0);
    } else {
        store.set_origin(s, 0, 0);
    }
    return s;
}

}  // namespace lt
