#include "curriculum/ui/static_sprite.h"

#include <string>

#include "platform/device/file_dialog.h"
#include "platform/runtime/engine.h"
#include "shell/draw/safe_sprite.h"
#include "shell/rooms/sprite_cache.h"

namespace lt {
namespace {

constexpr int switch_mode_event = 0;
constexpr int key_c = 'c';

// Numbers the cache names of the pictures loaded here, so no two loads share a name.
struct ObjSpriteNames : EngineService {
    explicit ObjSpriteNames(Engine&) {}
    int count = 0;
};

SpriteId load_obj_picture(const std::filesystem::path& file) {
    const int n = ++engine().service<ObjSpriteNames>().count;
    return load_sprite("spr_obj_sprite_" + std::to_string(n), file.generic_string());
}

}  // namespace

void static_sprite::on_user_event(int n) {
    if (n == switch_mode_event) change_mode = !change_mode;
}

void static_sprite::on_key_press(int key) {
    if (engine().device().is_desktop() && key == key_c)
        world().perform(this, Event::user(switch_mode_event));
}

void static_sprite::on_left_press() {
    if (!change_mode || !engine().device().is_desktop()) return;
    const std::filesystem::path file = engine().service<FileDialog>().open("picture|*.png");
    if (file.empty()) return;
    set_sprite(load_obj_picture(asset_relative(file)));
}

void static_sprite::on_draw() {
    safe_draw_self(*this);
    if (!change_mode) return;
    const Sprite* s = engine().gfx().sprites().get(sprite());
    if (!s) return;
    const double hw = s->width / 2.0, hh = s->height / 2.0;
    engine().gfx().draw_rect(x - hw, y - hh, x + hw, y + hh, c_black, 1, true);
}

EntityId create_obj_sprite(double x, double y, SpriteId sprite, double depth) {
    auto* e = engine().world().create<static_sprite>(x, y, depth);
    e->set_sprite(sprite);
    return e->id();
}

EntityId create_obj_sprite(double x, double y, std::string_view file, double depth) {
    return create_obj_sprite(x, y, load_obj_picture(std::filesystem::path(file)), depth);
}

}  // namespace lt
