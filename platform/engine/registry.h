#pragma once
// Entity types and rooms by name. Each subsystem registers its own from one function, by explicit
// calls, so nothing depends on static initialisers.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/entity.h"

namespace lt {

class TypeRegistry {
public:
    using Factory = std::function<std::unique_ptr<Entity>()>;

    template <class T>
    void add() {
        add(T::static_type(), [] { return std::make_unique<T>(); });
    }
    void add(const TypeInfo& type, Factory factory);

    const TypeInfo* find(std::string_view name) const;
    std::unique_ptr<Entity> make(const TypeInfo& type) const;
    std::vector<const TypeInfo*> all() const;

private:
    struct Entry {
        const TypeInfo* type;
        Factory factory;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

// An entity placed in a room's layout.
struct LayoutEntry {
    std::string type;
    double x = 0, y = 0, depth = 0;
};

struct RoomDef {
    std::string name;
    double width = 1024, height = 575;
    int clear_color = c_black;
    std::vector<LayoutEntry> layout;
    std::function<void()> setup;  // the room's set-up code; runs after the layout is created
};

class RoomRegistry {
public:
    void add(RoomDef room);
    // Sets the set-up code of a room registered earlier (rooms exist before their games do).
    void set_setup(std::string_view name, std::function<void()> setup);
    void add_layout(std::string_view name, LayoutEntry entry);
    const RoomDef* find(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, RoomDef, std::less<>> rooms_;
};

}  // namespace lt
