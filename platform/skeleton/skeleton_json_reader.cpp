// Typed reads of JSON members for the skeleton loader: each names what it read in its message.

#include <cmath>

#include "platform/skeleton/skeleton_loader.h"

namespace lt::skel {
namespace {

const char* type_name(const Json& j) {
    return j.type_name();
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

void fail(std::string message) {
    throw LoadFailure{std::move(message)};
}

double number(const Json& object, const char* key, double fallback, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) fail(where + ": \"" + key + "\" is " + type_name(*it) + ", not a number");
    const double v = it->get<double>();
    if (!std::isfinite(v)) fail(where + ": \"" + key + "\" is not a finite number");
    return v;
}

int integer(const Json& object, const char* key, int fallback, const std::string& where) {
    const double v = number(object, key, fallback, where);
    if (v < -2147483647.0 || v > 2147483647.0 || v != std::floor(v))
        fail(where + ": \"" + key + "\" is not a whole number in range");
    return static_cast<int>(v);
}

bool boolean(const Json& object, const char* key, bool fallback, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_boolean())
        fail(where + ": \"" + key + "\" is " + type_name(*it) + ", not a boolean");
    return it->get<bool>();
}

std::string text(const Json& object, const char* key, const std::string& fallback,
                 const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_string()) fail(where + ": \"" + key + "\" is " + type_name(*it) + ", not a string");
    return it->get<std::string>();
}

const Json* array_member(const Json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return nullptr;
    if (!it->is_array()) fail(where + ": \"" + key + "\" is " + type_name(*it) + ", not a list");
    return &*it;
}

const Json* object_member(const Json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return nullptr;
    if (!it->is_object())
        fail(where + ": \"" + key + "\" is " + type_name(*it) + ", not an object");
    return &*it;
}

Rgba color(const Json& object, const char* key, const Rgba& fallback, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_string()) fail(where + ": \"" + key + "\" is not a colour");
    const std::string s = it->get<std::string>();
    if (s.size() != 6 && s.size() != 8) fail(where + ": bad colour \"" + s + "\"");
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < s.size() / 2; ++i) {
        const int hi = hex_digit(s[2 * i]), lo = hex_digit(s[2 * i + 1]);
        if (hi < 0 || lo < 0) fail(where + ": bad colour \"" + s + "\"");
        c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {c[0], c[1], c[2], c[3]};
}

Inherit inherit_mode(const std::string& s, const std::string& where) {
    if (s == "normal") return Inherit::Normal;
    if (s == "onlyTranslation") return Inherit::OnlyTranslation;
    if (s == "noRotationOrReflection") return Inherit::NoRotationOrReflection;
    if (s == "noScale") return Inherit::NoScale;
    if (s == "noScaleOrReflection") return Inherit::NoScaleOrReflection;
    fail(where + ": unknown inherit mode \"" + s + "\"");
}

}  // namespace lt::skel
