#pragma once
// Entity types are C++ classes that carry a TypeInfo: the name the game's design uses and the
// parent type. Lookup, iteration and counting by type walk this chain, so they include derived types.

namespace lt {

struct TypeInfo {
    const char* name;
    const TypeInfo* parent;

    bool is_a(const TypeInfo& other) const {
        for (const TypeInfo* t = this; t != nullptr; t = t->parent)
            if (t == &other) return true;
        return false;
    }
};

}  // namespace lt

// Declares an entity type inside its class: LT_ENTITY(btn, mtObj). Leaves the class in public access.
#define LT_ENTITY(Name, Parent)                                                 \
public:                                                                         \
    static const ::lt::TypeInfo& static_type() {                                \
        static const ::lt::TypeInfo info{#Name, &Parent::static_type()};        \
        return info;                                                            \
    }                                                                           \
    const ::lt::TypeInfo& type() const override { return static_type(); }       \
                                                                                \
public:
