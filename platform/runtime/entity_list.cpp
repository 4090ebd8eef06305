#include "platform/runtime/entity_list.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"

namespace lt {
namespace {

std::string number(double v) {
    v = std::round(v * 100) / 100;
    if (v == 0) v = 0;  // no "-0"
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string field(std::string text) {
    if (text.empty()) return "-";
    for (char& c : text)
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') c = '_';
    return text;
}

}  // namespace

std::vector<std::string> entity_lines(Engine& engine) {
    World& world = engine.world();
    const std::string frame = std::to_string(world.frame());
    const std::string assets = engine.assets_dir().string() + "/";
    std::vector<std::string> lines;
    for (const Entity* e : world.all()) {
        std::string sprite;
        if (const Sprite* s = world.sprites().get(e->sprite())) {
            sprite = s->name;
            if (sprite.starts_with(assets)) sprite.erase(0, assets.size());
        }
        const std::string animation = e->skeleton() ? e->skeleton()->animation() : "";
        lines.push_back("frame " + frame + " entity " + e->type_name() + " " +
                        std::to_string(e->creation_number()) + " " + number(e->x) + " " +
                        number(e->y) + " " + number(e->depth) + " " + (e->visible ? "1" : "0") +
                        " " + field(sprite) + " " + field(animation));
    }
    return lines;
}

}  // namespace lt
