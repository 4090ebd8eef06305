// The pop-it layout file as the game reads it from the asset folder: any bytes are read or
// refused with a reason, and a table that was read survives being written (as the layout editor
// writes it) and read again unchanged.

#include <cstdlib>
#include <string_view>

#include "infinite_games/popit/popit_layout_reader.h"
#include "infinite_games/popit/popit_layout_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const lt::PopitLayoutRead r =
        lt::read_popit_layouts(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!r.layouts) {
        if (r.error.empty()) std::abort();
        return 0;
    }
    for (const auto& [letter, parts] : *r.layouts)
        for (const lt::PopitPart& part : parts)
            for (const lt::PopitDome& d : part)
                for (int n : d.nodes)
                    if (n < 0 || n >= static_cast<int>(part.size())) std::abort();
    const lt::PopitLayoutRead again = lt::read_popit_layouts(lt::popit_layouts_json(*r.layouts));
    if (!again.layouts || *again.layouts != *r.layouts) std::abort();
    return 0;
}
