// The skeleton half of the loader: bones, slots, constraints, skins, events, and the update order.

#include <algorithm>

#include "platform/skeleton/skeleton_loader.h"

namespace lt::skel {
namespace {

constexpr std::size_t max_bones = 2048;
constexpr std::size_t max_slots = 2048;
constexpr std::size_t max_skins = 4096;
constexpr std::size_t max_events = 10000;

}  // namespace

void SkeletonLoader::note(const std::string& what) {
    if (std::find(notes_.begin(), notes_.end(), what) == notes_.end()) notes_.push_back(what);
}

int SkeletonLoader::bone_named(const std::string& name, const std::string& where) const {
    const int i = data_.find_bone(name);
    if (i < 0) fail(where + ": no bone \"" + name + "\"");
    return i;
}

int SkeletonLoader::slot_named(const std::string& name, const std::string& where) const {
    const int i = data_.find_slot(name);
    if (i < 0) fail(where + ": no slot \"" + name + "\"");
    return i;
}

void SkeletonLoader::read(const Json& root) {
    if (!root.is_object()) fail("the file is not a JSON object");
    if (const Json* skel = object_member(root, "skeleton", "skeleton")) {
        const std::string version = text(*skel, "spine", "", "skeleton");
        if (!version.empty() && version.rfind("4.0", 0) != 0 && version.rfind("4.1", 0) != 0 &&
            version.rfind("4.2", 0) != 0)
            fail("unsupported Spine version " + version + " (4.0 to 4.2 are read)");
    }
    read_bones(root);
    read_slots(root);
    read_constraints(root);
    read_skins(root);
    read_events(root);
    read_animations(root);
    finish();
}

void SkeletonLoader::read_bones(const Json& root) {
    const Json* bones = array_member(root, "bones", "bones");
    if (!bones || bones->empty()) fail("the skeleton has no bones");
    if (bones->size() > max_bones) fail("too many bones");
    for (const Json& b : *bones) {
        const std::string at = "bone " + std::to_string(data_.bones.size());
        if (!b.is_object()) fail(at + ": not an object");
        BoneData bone;
        bone.name = text(b, "name", "", at);
        if (bone.name.empty()) fail(at + ": no name");
        const std::string where = "bone \"" + bone.name + "\"";
        if (data_.find_bone(bone.name) >= 0) fail(where + ": defined twice");
        const std::string parent = text(b, "parent", "", where);
        if (!parent.empty()) {
            // Parents come before their children; anything else is a cycle or a missing bone.
            bone.parent = data_.find_bone(parent);
            if (bone.parent < 0)
                fail(where + ": parent \"" + parent + "\" is not a bone defined before it");
        } else if (!data_.bones.empty()) {
            fail(where + ": only the first bone may be without a parent");
        }
        bone.length = number(b, "length", 0, where);
        BoneLocal& l = bone.setup;
        l.x = number(b, "x", 0, where);
        l.y = number(b, "y", 0, where);
        l.rotation = number(b, "rotation", 0, where);
        l.scale_x = number(b, "scaleX", 1, where);
        l.scale_y = number(b, "scaleY", 1, where);
        l.shear_x = number(b, "shearX", 0, where);
        l.shear_y = number(b, "shearY", 0, where);
        // "transform" until 4.1, "inherit" from 4.2.
        l.inherit =
            inherit_mode(text(b, "inherit", text(b, "transform", "normal", where), where), where);
        bone.skin_required = boolean(b, "skin", false, where);
        data_.bones.push_back(std::move(bone));
    }
}

void SkeletonLoader::read_slots(const Json& root) {
    const Json* slots = array_member(root, "slots", "slots");
    if (!slots) return;
    if (slots->size() > max_slots) fail("too many slots");
    for (const Json& s : *slots) {
        const std::string at = "slot " + std::to_string(data_.slots.size());
        if (!s.is_object()) fail(at + ": not an object");
        SlotData slot;
        slot.name = text(s, "name", "", at);
        if (slot.name.empty()) fail(at + ": no name");
        const std::string where = "slot \"" + slot.name + "\"";
        if (data_.find_slot(slot.name) >= 0) fail(where + ": defined twice");
        slot.bone = bone_named(text(s, "bone", "", where), where);
        slot.color = color(s, "color", {}, where);
        if (s.contains("dark")) note(where + ": the dark colour of its tint");
        auto att = s.find("attachment");
        if (att != s.end() && !att->is_null()) slot.attachment = text(s, "attachment", "", where);
        const std::string blend = text(s, "blend", "normal", where);
        if (blend == "normal")
            slot.blend = SlotBlend::Normal;
        else if (blend == "additive")
            slot.blend = SlotBlend::Additive;
        else if (blend == "multiply" || blend == "screen")
            note(where + ": " + blend + " blending, drawn as normal");
        else
            fail(where + ": unknown blend mode \"" + blend + "\"");
        data_.slots.push_back(std::move(slot));
    }
}

void SkeletonLoader::read_skins(const Json& root) {
    auto it = root.find("skins");
    data_.skins.push_back({"default", {}, {}, {}, {}, {}, {}});
    data_.skins[0].by_slot.resize(data_.slots.size());
    if (it == root.end()) return;
    if (!it->is_array()) fail("skins: not a list (skins as an object are from Spine 3)");
    if (it->size() > max_skins) fail("too many skins");
    for (const Json& s : *it) {
        if (!s.is_object()) fail("skins: a skin is not an object");
        const std::string name = text(s, "name", "", "skins");
        const std::string where = "skin \"" + name + "\"";
        if (name.empty()) fail("skins: a skin without a name");
        int index = data_.find_skin(name);
        if (index > 0 || (index == 0 && name != "default")) fail(where + ": defined twice");
        if (index < 0) {
            data_.skins.push_back({name, {}, {}, {}, {}, {}, {}});
            data_.skins.back().by_slot.resize(data_.slots.size());
            index = static_cast<int>(data_.skins.size()) - 1;
        }
        SkinData& skin = data_.skins[static_cast<std::size_t>(index)];
        auto names = [&](const char* key, auto find, std::vector<int>& out) {
            if (const Json* list = array_member(s, key, where)) {
                for (const Json& n : *list) {
                    if (!n.is_string()) fail(where + ": a name in \"" + key + "\" is not a string");
                    const int i = find(n.get<std::string>());
                    if (i < 0)
                        fail(where + ": \"" + key + "\" names unknown \"" + n.get<std::string>() +
                             "\"");
                    out.push_back(i);
                }
            }
        };
        names(
            "bones", [&](const std::string& n) { return data_.find_bone(n); }, skin.bones);
        names(
            "ik", [&](const std::string& n) { return data_.find_ik(n); }, skin.ik);
        names(
            "transform", [&](const std::string& n) { return data_.find_transform(n); },
            skin.transforms);
        names(
            "path", [&](const std::string& n) { return data_.find_path(n); }, skin.paths);
        names(
            "physics", [&](const std::string& n) { return data_.find_physics(n); }, skin.physics);
        const Json* atts = object_member(s, "attachments", where);
        if (!atts) continue;
        for (auto slot_it = atts->begin(); slot_it != atts->end(); ++slot_it) {
            const int slot = slot_named(slot_it.key(), where);
            if (!slot_it->is_object())
                fail(where + ": slot \"" + slot_it.key() + "\" is not an object");
            for (auto a = slot_it->begin(); a != slot_it->end(); ++a) {
                if (!a->is_object())
                    fail(where + ": attachment \"" + a.key() + "\" is not an object");
                read_attachment(data_.skins[static_cast<std::size_t>(index)], slot, a.key(), *a);
            }
        }
    }
    link_meshes();
}

void SkeletonLoader::read_events(const Json& root) {
    const Json* events = object_member(root, "events", "events");
    if (!events) return;
    if (events->size() > max_events) fail("too many events");
    for (auto it = events->begin(); it != events->end(); ++it) {
        if (!it->is_object()) fail("event \"" + it.key() + "\": not an object");
        data_.events.push_back({it.key()});
    }
}

void SkeletonLoader::finish() {
    std::vector<std::pair<int, ConstraintRef>> order;
    auto add = [&](const auto& list, ConstraintKind kind) {
        for (std::size_t i = 0; i < list.size(); ++i)
            order.push_back({list[i].order, {kind, static_cast<int>(i)}});
    };
    add(data_.ik, ConstraintKind::Ik);
    add(data_.transforms, ConstraintKind::Transform);
    add(data_.paths, ConstraintKind::Path);
    add(data_.physics, ConstraintKind::Physics);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& o : order) data_.constraint_order.push_back(o.second);

    const std::size_t n = data_.bones.size();
    data_.descendants.assign(n, {});
    std::vector<bool> below(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::fill(below.begin(), below.end(), false);
        below[i] = true;
        for (std::size_t j = i + 1; j < n; ++j) {
            const int p = data_.bones[j].parent;
            if (p >= 0 && below[static_cast<std::size_t>(p)]) {
                below[j] = true;
                data_.descendants[i].push_back(static_cast<int>(j));
            }
        }
    }
}

}  // namespace lt::skel
