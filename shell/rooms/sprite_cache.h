#pragma once
// Run-time pictures and skeletons loaded by path into `named_sprite_cache`, one slot per name.
// A live picture under the name is returned without loading; a failed load gives the placeholder
// `spr_gear`, which that name keeps for the rest of the run (the file is not tried again) and
// which is never deleted. Every other loaded picture is queued in `load_res` and freed at the next
// room change (FreeRes). A picture takes its frames and origin from the asset manifest (one
// frame held by its centre when the manifest does not say).
//
// Loading ahead: when a change begins, `load_ahead` hands the files the pass-through room and the
// target will load on entry (their first `entry_frames` frames) to the sprite store's loader, so
// they are read while the old room still runs; the loads themselves happen where and when they
// always did. A room may name those files itself, from the game's state at the call (so its first
// visit is read ahead too); for any other room the cache remembers what its last entry loaded.

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/sprite.h"
#include "platform/runtime/engine.h"

namespace lt {

class SpriteCache : public EngineService {
public:
    explicit SpriteCache(Engine& engine) : engine_(engine) {}

    // The placeholder: "UI/spr_gear.png" when the art has it, else a gear drawn in code.
    SpriteId gear();
    bool is_gear(SpriteId s) const { return s.valid() && s == gear_; }

    // The picture in the slot of `name` while it still exists, else no_sprite.
    SpriteId find(std::string_view name) const;
    // `notify`: a failure on the desktop build also shows a message box (`load_sprite`).
    SpriteId load(std::string_view path, const std::string& name, bool notify = false);
    // True the first time a run asks for the file: what it holds beyond what is played is said
    // then, not at every room that loads it again.
    bool first_load(std::string_view path) { return loaded_.emplace(path).second; }

    // Loads within this many frames of a room's entry count as its entry's (the cross-fade's).
    static constexpr std::uint64_t entry_frames = 10;

    // A file a room's entry loads: its full path; `frames` of a picture, 0 for a skeleton.
    struct EntryFile {
        std::string path;
        int frames = 1;
        bool operator==(const EntryFile&) const = default;
    };
    // `files` gives the paths (relative to the asset folder) that entering `room` now would load.
    using EntryFiles = std::function<std::vector<std::string>()>;
    void name_entry_files(std::string room, EntryFiles files);
    // The files a change to `room` reads ahead now: the ones it names, else its last entry's.
    std::vector<EntryFile> ahead_files(std::string_view room);
    // What the last entry of `room` loaded, in loading order.
    std::vector<EntryFile> last_entry(std::string_view room) const;

    // Asks ahead for the files of rm_free_res and of `room`, after forgetting any earlier request
    // not taken.
    void load_ahead(std::string_view room);
    // Forgets the pictures asked ahead and not loaded (the change is over).
    void end_ahead();

private:
    void note_entry_load(const std::string& file, int frames);

    Engine& engine_;
    std::map<std::string, EntryFiles, std::less<>> named_entries_;
    std::map<std::string, std::vector<EntryFile>, std::less<>> last_entries_;
    std::string noted_room_;
    std::uint64_t noted_entry_ = 0;
    SpriteId gear_;
    std::map<std::string, SpriteId, std::less<>> named_sprite_cache_;
    std::set<std::string, std::less<>> loaded_;
};

inline constexpr int gear_size = 96;

SpriteId spr_gear();
// The loader, with its arguments in either order. Paths are relative to the asset folder;
// one containing ".json" is a skeleton.
SpriteId loadSprite(std::string_view path, const std::string& name);
SpriteId load_sprite(const std::string& name, std::string_view path);
// A chosen file (a file dialog's answer) as the loaders want it: relative to the asset folder
// when it lies inside, else unchanged.
std::filesystem::path asset_relative(const std::filesystem::path& file);
// A new skeleton picture from a Spine JSON file (its atlas found as the skeleton runtime finds
// it); no_sprite when it cannot be read.
SpriteId load_animation(std::string_view json_path);

// Deletes a sprite unless it is gone or is spr_gear. True when it deleted it.
bool sprite_safe_delete(SpriteId s);

// A picture of the current game screen (origin at its centre), or no_sprite when no game picture
// exists (--video=none). Registered pictures are freed at the next room change.
SpriteId screen_to_sprite(bool register_for_freeing = true);

// A copy of the current game picture as a render target, made on the GPU without reading it back
// (the frozen screens of a room change), or no_target when no game picture exists. The caller
// frees it.
TargetId freeze_screen();

// Frees the run-time art: every picture in `load_res` (never spr_gear) and the rendered texts.
void FreeRes();

}  // namespace lt
