#include "shell/rooms/sprite_cache.h"

#include <filesystem>

#include "platform/device/desktop_dialogs.h"
#include "platform/skeleton/skeleton.h"
#include "shell/draw/text_sprite.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/rooms/asset_manifest.h"
#include "shell/rooms/gear_sprite.h"
#include "shell/rooms/room_change.h"

namespace lt {

SpriteId SpriteCache::gear() {
    SpriteStore& store = engine_.gfx().sprites();
    if (store.exists(gear_)) return gear_;
    const std::filesystem::path file = engine_.asset("UI/spr_gear.png");
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) gear_ = store.load_png(file.string());
    if (!store.exists(gear_))
        gear_ = store.add_pixels("spr_gear", gear_size, gear_size, draw_gear_pixels(gear_size));
    const Sprite* s = store.get(gear_);
    store.set_origin(gear_, s->width / 2.0, s->height / 2.0);
    return gear_;
}

SpriteId SpriteCache::find(std::string_view name) const {
    auto it = named_sprite_cache_.find(name);
    if (it == named_sprite_cache_.end()) return no_sprite;
    return engine_.gfx().sprites().exists(it->second) ? it->second : no_sprite;
}

SpriteId SpriteCache::load(std::string_view path, const std::string& name, bool notify) {
    if (SpriteId live = find(name)) return live;
    SpriteStore& store = engine_.gfx().sprites();
    SpriteId s;
    std::string why;
    PictureLayout layout;
    if (path.find(".json") != std::string_view::npos) {
        s = load_animation(path);
        if (s) note_entry_load(engine_.asset(path).string(), 0);
        if (!s) why = "not a readable skeleton";
    } else {
        const std::filesystem::path file = engine_.asset(path);
        LoadError error;
        if (file.empty()) {
            why = "the path leaves the asset folder";
        } else {
            layout = engine_.service<AssetManifest>().picture(path);
            s = store.load_png(file.string(), layout.frames, &error);
            if (s) note_entry_load(file.string(), layout.frames);
        }
        if (!s && why.empty()) why = error.message;
    }
    if (!s) {
        logging(log_warning, "sprite load error: " + std::string(path) + " (" + why + ")");
        if (notify && engine_.device().is_desktop())
            engine_.service<DesktopDialogs>().show_message("sprite load error: " +
                                                           std::string(path));
        named_sprite_cache_[name] = gear();
        return gear_;
    }
    if (const Sprite* sp = store.get(s); !sp->is_skeleton()) {
        const auto [ox, oy] = layout.origin.value_or(std::pair{sp->width / 2.0, sp->height / 2.0});
        store.set_origin(s, ox, oy);
    }
    named_sprite_cache_[name] = s;
    g().load_res.push_back(s);
    return s;
}

void SpriteCache::note_entry_load(const std::string& file, int frames) {
    const World& world = engine_.world();
    if (world.frame() >= world.room_entered_at() + entry_frames) return;
    std::vector<EntryFile>& list = last_entries_[world.room()];
    if (world.room() != noted_room_ || world.room_entered_at() != noted_entry_) {
        list.clear();  // a new visit
        noted_room_ = world.room();
        noted_entry_ = world.room_entered_at();
    }
    list.push_back({file, frames});
}

void SpriteCache::name_entry_files(std::string room, EntryFiles files) {
    named_entries_[std::move(room)] = std::move(files);
}

std::vector<SpriteCache::EntryFile> SpriteCache::ahead_files(std::string_view room) {
    auto named = named_entries_.find(room);
    if (named == named_entries_.end()) return last_entry(room);
    std::vector<EntryFile> out;
    for (const std::string& path : named->second()) {
        const bool skeleton = path.find(".json") != std::string::npos;
        out.push_back({engine_.asset(path).string(),
                       skeleton ? 0 : engine_.service<AssetManifest>().picture(path).frames});
    }
    return out;
}

std::vector<SpriteCache::EntryFile> SpriteCache::last_entry(std::string_view room) const {
    auto it = last_entries_.find(room);
    return it == last_entries_.end() ? std::vector<EntryFile>{} : it->second;
}

void SpriteCache::load_ahead(std::string_view room) {
    SpriteStore& store = engine_.gfx().sprites();
    store.drop_ahead();
    for (std::string_view r : {std::string_view(rm_free_res), room})
        for (const EntryFile& f : ahead_files(r)) {
            if (f.frames == 0)
                read_skeleton_ahead(f.path, store);
            else
                store.load_ahead(f.path, f.frames);
        }
}

void SpriteCache::end_ahead() {
    engine_.gfx().sprites().drop_ahead();
}

SpriteId spr_gear() {
    return engine().service<SpriteCache>().gear();
}

SpriteId loadSprite(std::string_view path, const std::string& name) {
    return engine().service<SpriteCache>().load(path, name);
}

SpriteId load_sprite(const std::string& name, std::string_view path) {
    return engine().service<SpriteCache>().load(path, name, true);
}

std::filesystem::path asset_relative(const std::filesystem::path& file) {
    if (!file.is_absolute()) return file;
    const std::filesystem::path rel = file.lexically_relative(engine().assets_dir());
    return rel.empty() || *rel.begin() == ".." ? file : rel;
}

SpriteId load_animation(std::string_view json_path) {
    const std::filesystem::path file = engine().asset(json_path);
    if (file.empty()) return no_sprite;
    Log* log = engine().service<SpriteCache>().first_load(json_path) ? &engine().log() : nullptr;
    LoadError error;
    const SpriteId s = load_skeleton_sprite(file.string(), engine().gfx().sprites(), &error, log,
                                            std::string(json_path));
    if (!s) logging(log_debug, "load_animation: " + error.message);
    return s;
}

bool sprite_safe_delete(SpriteId s) {
    SpriteStore& store = engine().gfx().sprites();
    if (!store.exists(s) || engine().service<SpriteCache>().is_gear(s)) return false;
    store.remove(s);
    return true;
}

SpriteId screen_to_sprite(bool register_for_freeing) {
    Gfx& gfx = engine().gfx();
    const TargetId app = gfx.app_surface();
    if (!gfx.game_picture_exists() || !gfx.target_exists(app)) return no_sprite;
    const int w = gfx.target_width(app), h = gfx.target_height(app);
    std::vector<std::uint8_t> pixels = gfx.read_target(app);
    if (pixels.size() != static_cast<std::size_t>(w) * h * 4) return no_sprite;
    // The screen shows the picture's colours whatever its opacity: the copy is opaque.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    const SpriteId s = gfx.sprites().add_pixels("screen", w, h, pixels);
    gfx.sprites().set_origin(s, w / 2.0, h / 2.0);
    if (register_for_freeing) g().load_res.push_back(s);
    return s;
}

TargetId freeze_screen() {
    Gfx& gfx = engine().gfx();
    const TargetId app = gfx.app_surface();
    if (!gfx.game_picture_exists() || !gfx.target_exists(app)) return no_target;
    const int w = gfx.target_width(app), h = gfx.target_height(app);
    const TargetId copy = gfx.create_target(w, h);
    if (!copy) return no_target;
    const Blend old_blend = gfx.blend();
    gfx.set_target(copy);
    gfx.clear(c_white, 1);
    gfx.set_blend(Blend::Off);
    gfx.draw_target_stretched(app, 0, 0, w, h);
    gfx.set_blend(old_blend);
    gfx.reset_target();
    return copy;
}

void FreeRes() {
    std::vector<SpriteId> queue;
    queue.swap(g().load_res);
    for (SpriteId s : queue) sprite_safe_delete(s);
    clear_rendered_sprites();
}

}  // namespace lt
