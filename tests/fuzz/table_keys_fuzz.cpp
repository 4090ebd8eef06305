// The compiled tables looked up with keys from outside: the UI string table by key and language
// (the language comes from the saved settings or the device) and the tracing stroke tables by
// stroke and letter key. The input is the key, a NUL byte and the language.

#include "curriculum/strings/string_table.h"
#include "curriculum/words.h"
#include "letter_games/tracing/stroke_lookup.h"
#include "platform/device/device.h"
#include "shell/startup/startupset.h"
#include "tests/fuzz/fuzz_game.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = [] {
        lt::fuzz::game_engine();
        lt::startupset();
        return true;
    }();
    (void)started;
    const auto parts = lt::fuzz::split_parts(data, size, 2);
    const std::string_view key = parts[0], language = parts[1];

    lt::Device::normalise_language(language);
    lt::get_loc_text(key, language);
    lt::find_loc_text(key, language);

    lt::get_path_for_element(key);
    lt::get_trigger_for_element(key);
    lt::get_symbol_parts_pos(key);
    lt::get_symbol_color(key);
    lt::get_item_for_symbol(key);
    lt::get_words_for_letter(key);
    lt::stroke_key(key, static_cast<int>(size));
    return 0;
}
