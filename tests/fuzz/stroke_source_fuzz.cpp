// The stroke table source as the desktop editors read it from the project folder: any bytes are
// read or refused with a reason, and rows that were read are written and read back to the same
// text.

#include <cstdlib>
#include <string>
#include <string_view>

#include "letter_games/tracing/stroke_table_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto source =
        lt::read_stroke_source(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (!source) {
        if (error.empty()) std::abort();
        return 0;
    }
    const std::string text = lt::stroke_source_text(*source);
    const auto again = lt::read_stroke_source(text, &error);
    if (!again || again->rows.size() != source->rows.size()) std::abort();
    if (lt::stroke_source_text(*again) != text) std::abort();
    return 0;
}
