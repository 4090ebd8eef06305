#pragma once
// Small free functions used across the game: a lenient number conversion, a membership test,
// random draws that avoid given values, an array filter, a wrap-around and plain entity creation.
// The random draws use the engine's one generator.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/entity.h"

namespace lt {

// A number from any value: 0 for no value, a number as it is, true 1 and false 0; from a text the
// digits are kept, with a sign, point or "e" where a number can have one ("12 apples" gives 12,
// "--3" gives -3, "1e-5" gives 0.00001). A text that keeps nothing numeric gives 0.
double safe_real(const nlohmann::json& value);
double safe_real(std::string_view text);
double safe_real(const std::optional<nlohmann::json>& value);

// A text value of an async system message; empty when the key is missing, its value is not a
// text or the message is not a map.
std::string message_text(const nlohmann::json& message, std::string_view key);
// The message's "id".
std::string message_id(const nlohmann::json& message);

// True when `value` equals any candidate; false with no candidates.
template <class V, class... C>
bool equals_to_oneof(const V& value, const C&... candidates) {
    return ((value == candidates) || ...);
}

// A random integer in low..high; draws up to 10 times for one that differs from `excluded`, else
// returns the tenth draw.
long irandom_range_except(long low, long high, long excluded);
// A random integer in 0..max equal to none of `excluded`. With every value excluded there is no
// answer: the error is logged and 0 returned.
long irandom_ex(long max, const std::vector<long>& excluded);
// The same, excluding the first `count` elements of `excluded`.
long irandom_ex_(long max, const std::vector<long>& excluded, std::size_t count);
// `count` different random integers in low..high (at most as many as the range holds).
std::vector<long> irandom_arr(long low, long high, std::size_t count);

// The elements equal to none of `values`, in their order; the array itself with no values, and no
// value when nothing is left.
template <class T>
std::optional<std::vector<T>> array_remVals(const std::vector<T>& array,
                                            const std::vector<T>& values) {
    if (values.empty()) return array;
    std::vector<T> out;
    for (const T& e : array) {
        bool drop = false;
        for (const T& v : values) drop = drop || e == v;
        if (!drop) out.push_back(e);
    }
    if (out.empty()) return std::nullopt;
    return out;
}

// `value` wrapped into 0..max: 6 with max 5 gives 0, -1 gives 5.
double wrap(double value, double max);

// Creates an entity of the type at (x, y), depth -1. Null (and a log line) for an unknown type.
Entity* ins_create(double x, double y, std::string_view type);
template <class T>
T* ins_create(double x, double y) {
    return static_cast<T*>(ins_create(x, y, T::static_type().name));
}

}  // namespace lt
