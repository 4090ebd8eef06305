#pragma once
// Reads a Spine JSON file into SkeletonData. Every reference (bone, slot, skin, attachment, event,
// constraint) is checked by name, every count against a limit, every value's type, so that a
// broken file fails with one message instead of misbehaving later.

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "platform/skeleton/skeleton_atlas.h"
#include "platform/skeleton/skeleton_data.h"

namespace lt::skel {

using Json = nlohmann::ordered_json;

struct LoadFailure {
    std::string message;
};

[[noreturn]] void fail(std::string message);

// Typed reads of an object's members: the fallback when absent, a LoadFailure when of the wrong
// type (or not finite).
double number(const Json& object, const char* key, double fallback, const std::string& where);
int integer(const Json& object, const char* key, int fallback, const std::string& where);
bool boolean(const Json& object, const char* key, bool fallback, const std::string& where);
std::string text(const Json& object, const char* key, const std::string& fallback,
                 const std::string& where);
// Null when absent; a LoadFailure when present with another type.
const Json* array_member(const Json& object, const char* key, const std::string& where);
const Json* object_member(const Json& object, const char* key, const std::string& where);
// "RRGGBBAA" or "RRGGBB".
Rgba color(const Json& object, const char* key, const Rgba& fallback, const std::string& where);
// "normal", "onlyTranslation", "noRotationOrReflection", "noScale", "noScaleOrReflection".
Inherit inherit_mode(const std::string& name, const std::string& where);
// An animation's keys: a list of objects.
const Json& key_list(const Json& j, const std::string& where);

class SkeletonLoader {
public:
    // Without an atlas, `atlas_tried` says where one was looked for.
    SkeletonLoader(SkeletonData& data, const Atlas* atlas, std::string atlas_tried = {})
        : data_(data), atlas_(atlas), atlas_tried_(std::move(atlas_tried)) {}

    void read(const Json& root);
    // Features read but not played (two-colour tints, sequence keys, unknown keys), for one log
    // line.
    const std::vector<std::string>& notes() const { return notes_; }

private:
    void read_bones(const Json& root);
    void read_slots(const Json& root);
    // Constraints and their timelines (skeleton_constraint_json.cpp).
    void read_constraints(const Json& root);
    void read_ik(const Json& list);
    void read_transforms(const Json& list);
    void read_paths(const Json& list);
    void read_physics(const Json& list);
    std::vector<int> constraint_bones(const Json& c, const std::string& where) const;
    void read_path_timelines(const Json& json, AnimationData& anim, const std::string& where);
    void read_physics_timelines(const Json& json, AnimationData& anim, const std::string& where);
    void read_skins(const Json& root);
    // Attachments (skeleton_attachment_json.cpp).
    void read_attachment(SkinData& skin, int slot, const std::string& key, const Json& json);
    void read_vertices(const Json& json, int count, AttachmentData& att, const std::string& where);
    void read_path(const Json& json, AttachmentData& att, const std::string& where);
    // The atlas, or a failure that says where it was looked for.
    const Atlas& atlas(const std::string& where, const std::string& image) const;
    void set_region_uvs(AttachmentData& att, const std::string& path, const std::string& where);
    void link_meshes();
    void read_events(const Json& root);
    void finish();

    // Animations (skeleton_animation_json.cpp).
    void read_animations(const Json& root);
    void read_animation(const std::string& name, const Json& json);
    void read_slot_timelines(const Json& json, AnimationData& anim, const std::string& where);
    void read_bone_timelines(const Json& json, AnimationData& anim, const std::string& where);
    void read_constraint_timelines(const Json& json, AnimationData& anim, const std::string& where);
    void read_deform_timelines(const Json& json, AnimationData& anim, const std::string& where);
    void read_draw_order(const Json& keys, AnimationData& anim, const std::string& where);
    void read_event_keys(const Json& keys, AnimationData& anim, const std::string& where);
    // Keys with `width` numbers each; `values` reads one key's numbers.
    using KeyValues = std::function<void(const Json& key, double* out)>;
    Timeline numeric(TimelineKind kind, int target, int width, const Json& keys,
                     const std::string& where, const KeyValues& values);
    std::vector<double> key_times(const Json& keys, const std::string& where);
    void read_curves(Timeline& tl, const Json& keys, bool percent, const std::string& where);
    void count_keys(std::size_t n, const std::string& where);
    void note(const std::string& what);

    int bone_named(const std::string& name, const std::string& where) const;
    int slot_named(const std::string& name, const std::string& where) const;

    SkeletonData& data_;
    const Atlas* atlas_;
    std::string atlas_tried_;
    std::vector<std::string> notes_;
    struct PendingLink {
        int attachment;
        int slot;
        std::string parent, skin;
        bool timelines;
        std::string path;
        std::string where;
    };
    std::vector<PendingLink> links_;
    std::size_t keys_ = 0, deform_floats_ = 0;
};

}  // namespace lt::skel
