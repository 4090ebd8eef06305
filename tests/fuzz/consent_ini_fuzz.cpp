// The consent file "consent_info" (an INI file) as the save folder reads it: any bytes load, the
// consent key is asked for, and what was read survives being saved and read again unchanged.

#include <cstdlib>

#include "platform/core/log.h"
#include "platform/files/files.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static lt::Log log;
    static lt::Files files(lt::fuzz::scratch_dir() / "save", log);
    lt::fuzz::write_file(files.path_of("consent_info"),
                         std::string_view(reinterpret_cast<const char*>(data), size));
    const auto ini = files.load_ini("consent_info");
    if (!ini) std::abort();
    const auto init = ini->get("consent", "init");
    if (!files.save_ini("consent_info", *ini)) std::abort();
    const auto again = files.load_ini("consent_info");
    if (!again || again->to_text() != ini->to_text() || again->get("consent", "init") != init)
        std::abort();
    return 0;
}
