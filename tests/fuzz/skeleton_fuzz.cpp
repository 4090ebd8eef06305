// A Spine JSON skeleton with its text atlas, loaded as a sprite without a GPU: the
// input is the JSON, a NUL byte and the atlas. Every page the atlas names (a plain file name)
// exists as a blank 2048 x 2048 picture. A skeleton that loads is then played: each animation
// (the first few) mixed in and advanced, each skin worn, and its pose measured.

#include <string>

#include "platform/gfx/png.h"
#include "platform/gfx/sprite.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_atlas.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

const std::string& blank_page() {
    static const std::string bytes = [] {
        constexpr int side = 2048;
        const std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * side * 4, 0);
        const auto png = lt::encode_png(side, side, rgba.data());
        return std::string(png.begin(), png.end());
    }();
    return bytes;
}

bool plain_file_name(const std::string& name) {
    return !name.empty() && name.size() < 100 && name != "." && name != ".." &&
           name != "skel.json" && name != "skel.atlas" &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

void play(const std::shared_ptr<const lt::SkeletonData>& data) {
    lt::skeleton_setup_bounds(*data);
    lt::SkeletonInstance skeleton(data);
    skeleton.set_default_mix(0.1);
    const auto animations = lt::skeleton_animation_names(*data);
    for (std::size_t i = 0; i < animations.size() && i < 4; ++i) {
        lt::skeleton_animation_duration(*data, animations[i]);
        skeleton.set_animation(animations[i], i % 2 == 0);
        for (double step : {1.0, 7.5, 30.0}) {
            skeleton.advance(step);
            skeleton.bounds();
        }
    }
    const auto skins = lt::skeleton_skin_names(*data);
    for (std::size_t i = 0; i < skins.size() && i < 4; ++i) {
        skeleton.set_skin(skins[i]);
        skeleton.bounds();
    }
    for (const std::string& slot : skeleton.slot_names()) skeleton.set_slot_color(slot, 255, 0.5);
    skeleton.advance(1);
    skeleton.bounds();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static lt::SpriteStore store(nullptr);
    const auto dir = lt::fuzz::scratch_dir();
    const auto parts = lt::fuzz::split_parts(data, size, 2);
    lt::fuzz::write_file(dir / "skel.json", parts[0]);
    lt::fuzz::write_file(dir / "skel.atlas", parts[1]);
    lt::skel::Atlas atlas;
    std::vector<std::filesystem::path> pages;
    if (lt::skel::parse_atlas(parts[1], atlas, nullptr))
        for (const auto& page : atlas.pages)
            if (plain_file_name(page.file)) {
                pages.push_back(dir / page.file);
                lt::fuzz::write_file(pages.back(), blank_page());
            }
    lt::LoadError error;
    const lt::SpriteId id = lt::load_skeleton_sprite((dir / "skel.json").string(), store, &error);
    if (const lt::Sprite* sprite = store.get(id)) {
        play(sprite->skeleton);
        store.remove(id);
    }
    std::error_code ec;
    for (const auto& page : pages) std::filesystem::remove(page, ec);
    return 0;
}
