#include "devtools/console/inspector_vars.h"

#include <cstdlib>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/runtime/engine.h"

namespace lt {
namespace {

InspectorField number_field(double Entity::*member) {
    return {[member](Entity& e) { return InspectorValue(e.*member); },
            [member](Entity& e, const InspectorValue& v) { e.*member = std::get<double>(v); }};
}

InspectorField flag_field(bool Entity::*member) {
    return {
        [member](Entity& e) { return InspectorValue(e.*member ? 1.0 : 0.0); },
        [member](Entity& e, const InspectorValue& v) { e.*member = std::get<double>(v) > 0.5; }};
}

struct TypeField {
    const TypeInfo* type;
    InspectorField field;
};

using FieldTable = std::map<std::string, std::vector<TypeField>, std::less<>>;

// The run's table: every entity's own fields, then those the types add.
struct InspectorFields : EngineService {
    explicit InspectorFields(Engine&) : fields(own_fields()) {}
    FieldTable fields;

    static FieldTable own_fields() {
        FieldTable t;
        const TypeInfo* any = &Entity::static_type();
        for (auto [name, member] : {std::pair{"x", &Entity::x},
                                    {"y", &Entity::y},
                                    {"xstart", &Entity::xstart},
                                    {"ystart", &Entity::ystart},
                                    {"depth", &Entity::depth},
                                    {"image_index", &Entity::image_index},
                                    {"image_speed", &Entity::image_speed},
                                    {"image_xscale", &Entity::image_xscale},
                                    {"image_yscale", &Entity::image_yscale},
                                    {"image_angle", &Entity::image_angle},
                                    {"image_alpha", &Entity::image_alpha}})
            t[name].push_back({any, number_field(member)});
        t["visible"].push_back({any, flag_field(&Entity::visible)});
        t["persistent"].push_back({any, flag_field(&Entity::persistent)});
        t["image_blend"].push_back(
            {any,
             {[](Entity& e) { return InspectorValue(static_cast<double>(e.image_blend)); },
              [](Entity& e, const InspectorValue& v) {
                  e.image_blend = static_cast<int>(std::get<double>(v));
              }}});
        return t;
    }
};

FieldTable& table() {
    return engine().service<InspectorFields>().fields;
}

const InspectorField* find_field(Entity& e, std::string_view name) {
    const auto it = table().find(name);
    if (it == table().end()) return nullptr;
    // The most derived type's field wins.
    for (auto f = it->second.rbegin(); f != it->second.rend(); ++f)
        if (e.is_a(*f->type)) return &f->field;
    return nullptr;
}

std::optional<double> read_number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return v;
}

}  // namespace

void add_inspector_field(const TypeInfo& type, std::string name, InspectorField field) {
    table()[std::move(name)].push_back({&type, std::move(field)});
}

std::optional<InspectorValue> inspector_get(Entity& e, std::string_view name) {
    const InspectorField* f = find_field(e, name);
    if (f == nullptr) return std::nullopt;
    return f->get(e);
}

bool inspector_set(Entity& e, std::string_view name, const std::string& typed) {
    const InspectorField* f = find_field(e, name);
    if (f == nullptr) return false;
    if (std::holds_alternative<std::string>(f->get(e))) {
        f->set(e, typed);
        return true;
    }
    const std::optional<double> v = read_number(typed);
    if (!v) return false;
    f->set(e, *v);
    return true;
}

std::string inspector_text(const InspectorValue& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    std::ostringstream out;
    out << std::get<double>(v);
    return out.str();
}

}  // namespace lt
