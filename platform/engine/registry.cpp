#include "platform/engine/registry.h"

namespace lt {

void TypeRegistry::add(const TypeInfo& type, Factory factory) {
    entries_[type.name] = Entry{&type, std::move(factory)};
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : it->second.type;
}

std::unique_ptr<Entity> TypeRegistry::make(const TypeInfo& type) const {
    auto it = entries_.find(type.name);
    if (it == entries_.end() || it->second.type != &type) return nullptr;
    return it->second.factory();
}

std::vector<const TypeInfo*> TypeRegistry::all() const {
    std::vector<const TypeInfo*> out;
    for (const auto& [name, entry] : entries_) out.push_back(entry.type);
    return out;
}

void RoomRegistry::add(RoomDef room) {
    std::string name = room.name;
    rooms_[name] = std::move(room);
}

void RoomRegistry::set_setup(std::string_view name, std::function<void()> setup) {
    auto it = rooms_.find(name);
    if (it != rooms_.end()) it->second.setup = std::move(setup);
}

void RoomRegistry::add_layout(std::string_view name, LayoutEntry entry) {
    auto it = rooms_.find(name);
    if (it != rooms_.end()) it->second.layout.push_back(std::move(entry));
}

const RoomDef* RoomRegistry::find(std::string_view name) const {
    auto it = rooms_.find(name);
    return it == rooms_.end() ? nullptr : &it->second;
}

std::vector<std::string> RoomRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [name, room] : rooms_) out.push_back(name);
    return out;
}

}  // namespace lt
