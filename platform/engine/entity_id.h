#pragma once
// Entities refer to each other by id, checked before use; a destroyed entity's id never comes back.

#include <cstdint>
#include <functional>

namespace lt {

struct EntityId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 = no entity

    bool valid() const { return generation != 0; }
    explicit operator bool() const { return valid(); }
    bool operator==(const EntityId&) const = default;
};

inline constexpr EntityId no_entity{};

}  // namespace lt

template <>
struct std::hash<lt::EntityId> {
    std::size_t operator()(const lt::EntityId& id) const noexcept {
        return (static_cast<std::size_t>(id.index) << 32) ^ id.generation;
    }
};
