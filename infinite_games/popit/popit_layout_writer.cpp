/*
 * Builds the JSON text piece by piece, which gives control over the line breaks, and saves it only
 * after the reader has accepted that same text. Nested calls of one list helper write parts, domes
 * and neighbours.
 */
#include "infinite_games/popit/popit_layout_writer.h"

#include <sstream>

#include "infinite_games/popit/popit_layout_reader.h"
#include "platform/files/files.h"

namespace lt {

namespace {

// Goes between quotes without escaping, so a quote, backslash or line break added here would break
// the JSON, and saving would then fail at the read-back.
constexpr const char* about_text =
    "Pop-it layouts. For each letter a list of parts, each a list of domes. A dome is its place "
    "on the 1024 x 575 stage in whole units (x, y; the letter picture stands centred at 512, 285) "
    "and nodes, the indices of its neighbours in the same part (both domes list each other). The "
    "game reads this file from the asset folder and keeps the same bytes built in; the layout "
    "editor writes it whole.";

// Puts the separator between items and none after the last, as JSON allows no trailing comma: 1, 5
// and 7 come out as "1, 5, 7".
template <class T, class F>
void each(std::ostringstream& out, const std::vector<T>& items, const char* separator, F write) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        write(items[i]);
        if (i + 1 < items.size()) out << separator;
    }
}

}  // namespace

std::string popit_layouts_json(const PopitLayouts& layouts) {
    std::ostringstream out;
    out << "{\n  \"about\": \"" << about_text << "\",\n  \"format\": " << popit_layout_format
        << ",\n  \"letters\": {\n";
    // Counts the letters written, as the map gives no index; it tells which letter is last and
    // takes no comma.
    std::size_t n = 0;
    for (const auto& [letter, parts] : layouts) {
        out << "    \"" << letter << "\": [";
        if (!parts.empty()) out << '\n';
        each(out, parts, ",\n", [&](const PopitPart& part) {
            out << "      [";
            if (!part.empty()) out << '\n';
            each(out, part, ",\n", [&](const PopitDome& d) {
                out << "        {\"x\": " << d.x << ", \"y\": " << d.y << ", \"nodes\": [";
                each(out, d.nodes, ", ", [&](int i) { out << i; });
                out << "]}";
            });
            // An empty part closes on the same line, as "[]".
            out << (part.empty() ? "]" : "\n      ]");
        });
        out << (parts.empty() ? "]" : "\n    ]") << (++n < layouts.size() ? ",\n" : "\n");
    }
    out << "  }\n}\n";
    return out.str();
}

bool save_popit_layouts(const std::filesystem::path& file, const PopitLayouts& layouts,
                        std::string* error) {
    const std::string text = popit_layouts_json(layouts);
    // Never write what the game would refuse to read.
    if (const PopitLayoutRead back = read_popit_layouts(text); !back.layouts) {
        if (error) *error = "the layouts would not read back: " + back.error;
        return false;
    }
    return Files::write_atomic(file, text, error);
}

}  // namespace lt
