/*
 * Parses the text and builds the layout table, giving up at the first breach. The helpers work
 * down from letter to part to dome and pass along the name of the place, so an error can read
 * "letter a part 0 dome 3 x is not a number". They report by throwing, and read_popit_layouts
 * turns the exception into the error text.
 */
#include "infinite_games/popit/popit_layout_reader.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace lt {

namespace {

using nlohmann::json;

// A type of its own keeps breaches of the layout rules apart from the JSON library's exceptions,
// which get a different message.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The reference points into the parsed document and is valid only as long as that document lives.
const json& member(const json& object, const char* key, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end()) throw Refused(where + " has no \"" + key + "\"");
    return *it;
}

int coordinate(const json& value, int limit, const std::string& where) {
    if (!value.is_number()) throw Refused(where + " is not a number");
    const double v = value.get<double>();
    // The range is checked before rounding and includes both ends: 1024 passes for x, 1024.4 is
    // refused although it would round to 1024, and 513.5 becomes 514.
    if (!std::isfinite(v) || v < 0 || v > limit)
        throw Refused(where + " lies off the stage (0 to " + std::to_string(limit) + ")");
    return static_cast<int>(std::lround(v));
}

std::vector<int> neighbours(const json& value, int self, int part_size, const std::string& where) {
    if (!value.is_array()) throw Refused(where + " is not a list");
    std::vector<int> out;
    for (const json& n : value) {
        if (!n.is_number_integer()) throw Refused(where + " holds something other than an index");
        // Read as 64 bits and checked before narrowing to int, so 4294967296 is refused instead of
        // turning into 0.
        const auto i = n.get<std::int64_t>();
        // In a part of 5 domes, dome 2 may list 0, 1, 3 and 4.
        if (i < 0 || i >= part_size || i == self)
            throw Refused(where + " holds " + std::to_string(i) + ", not another dome of its part");
        if (std::find(out.begin(), out.end(), static_cast<int>(i)) != out.end())
            throw Refused(where + " holds " + std::to_string(i) + " twice");
        out.push_back(static_cast<int>(i));
    }
    return out;
}

PopitLetterLayout letter_layout(const json& value, const std::string& letter) {
    if (!value.is_array()) throw Refused("letter " + letter + " is not a list of parts");
    if (value.size() > popit_max_parts)
        throw Refused("letter " + letter + " has more than " + std::to_string(popit_max_parts) +
                      " parts");
    PopitLetterLayout layout;
    std::size_t domes = 0;
    for (std::size_t p = 0; p < value.size(); ++p) {
        const json& part = value[p];
        const std::string part_name = "letter " + letter + " part " + std::to_string(p);
        if (!part.is_array()) throw Refused(part_name + " is not a list of domes");
        // Counts across the parts and is checked before this part's domes are read: 60 domes
        // followed by 50 make 110, and the letter is refused at the second part.
        domes += part.size();
        if (domes > popit_max_domes)
            throw Refused("letter " + letter + " has more than " + std::to_string(popit_max_domes) +
                          " domes");
        PopitPart out;
        const int size = static_cast<int>(part.size());
        for (int i = 0; i < size; ++i) {
            const json& d = part[static_cast<std::size_t>(i)];
            const std::string where = part_name + " dome " + std::to_string(i);
            if (!d.is_object()) throw Refused(where + " is not an object");
            out.push_back({coordinate(member(d, "x", where), popit_stage_width, where + " x"),
                           coordinate(member(d, "y", where), popit_stage_height, where + " y"),
                           neighbours(member(d, "nodes", where), i, size, where + " nodes")});
        }
        layout.push_back(std::move(out));
    }
    return layout;
}

bool is_letter_key(const std::string& key) {
    return key.size() == 1 && key[0] >= 'a' && key[0] <= 'z';
}

}  // namespace

PopitLayoutRead read_popit_layouts(std::string_view text) {
    PopitLayoutRead read;
    try {
        const json file = json::parse(text);
        if (!file.is_object()) throw Refused("the file is not a JSON object");
        const json& format = member(file, "format", "the file");
        // The type is tested first, because get() on a string would throw the library's exception
        // and be reported as "not JSON". A format written as 1.0 is refused too.
        if (!format.is_number_integer() || format.get<std::int64_t>() != popit_layout_format)
            throw Refused("the format is not " + std::to_string(popit_layout_format));
        const json& letters = member(file, "letters", "the file");
        if (!letters.is_object()) throw Refused("\"letters\" is not an object");
        // Filled separately and moved out only at the end, so a breach in the last letter leaves
        // no half-read table in the result.
        PopitLayouts layouts;
        for (const auto& [key, value] : letters.items()) {
            if (!is_letter_key(key)) throw Refused("\"" + key + "\" is not a lower-case letter");
            layouts[key] = letter_layout(value, key);
        }
        read.layouts = std::move(layouts);
    } catch (const json::exception& e) {
        read.error = std::string("not JSON: ") + e.what();
    } catch (const Refused& e) {
        read.error = e.what();
    }
    return read;
}

}  // namespace lt
