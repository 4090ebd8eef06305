/*
 * Looks up the parts of a skeleton by name, with linear scans that compare exactly and give an
 * index, or -1 when nothing matches. The SkeletonData lookups share index_named, so a repeated
 * name yields its first holder.
 */
#include "platform/skeleton/skeleton_data.h"

namespace lt {
namespace {

template <class List>
int index_named(const List& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

int skel::SkinData::find(int slot, std::string_view name) const {
    // A slot outside the table counts as holding nothing, so by_slot may be shorter than the
    // skeleton's slot list.
    if (slot < 0 || static_cast<std::size_t>(slot) >= by_slot.size()) return -1;
    // The second member is an index into SkeletonData::attachments, not a position in this list.
    for (const auto& e : by_slot[static_cast<std::size_t>(slot)])
        if (e.first == name) return e.second;
    return -1;
}

int SkeletonData::find_bone(std::string_view name) const {
    return index_named(bones, name);
}
int SkeletonData::find_slot(std::string_view name) const {
    return index_named(slots, name);
}
int SkeletonData::find_skin(std::string_view name) const {
    return index_named(skins, name);
}
int SkeletonData::find_animation(std::string_view name) const {
    return index_named(animations, name);
}
int SkeletonData::find_ik(std::string_view name) const {
    return index_named(ik, name);
}
int SkeletonData::find_transform(std::string_view name) const {
    return index_named(transforms, name);
}
int SkeletonData::find_path(std::string_view name) const {
    return index_named(paths, name);
}
int SkeletonData::find_physics(std::string_view name) const {
    return index_named(physics, name);
}
int SkeletonData::find_event(std::string_view name) const {
    return index_named(events, name);
}

}  // namespace lt
