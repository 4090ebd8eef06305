#pragma once
// The variables the console's instance inspector reads and sets by name: every entity's own
// fields (position, depth, image fields, visibility) and the fields that entity types add to the
// table with `add_inspector_field`. A value is a number or a text.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/engine/entity.h"

namespace lt {

using InspectorValue = std::variant<double, std::string>;

struct InspectorField {
    std::function<InspectorValue(Entity&)> get;
    std::function<void(Entity&, const InspectorValue&)> set;
};

// Adds a field of entities of `type` (and of the types derived from it).
void add_inspector_field(const TypeInfo& type, std::string name, InspectorField field);

// The value of the entity's variable; none when it has no variable of that name.
std::optional<InspectorValue> inspector_get(Entity& e, std::string_view name);
// Sets the variable from the typed text: a text variable takes it unchanged, a number variable
// takes it read as a number. False (nothing set) for an unknown name or a text that is no number.
bool inspector_set(Entity& e, std::string_view name, const std::string& typed);

// The value as the help text shows it (numbers without trailing zeros).
std::string inspector_text(const InspectorValue& v);

}  // namespace lt
