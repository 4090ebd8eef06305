#pragma once
// The instruction and praise lines of the whole game, each with its text in every voice language
// (the order of `voice_languages()`). Letters and picture words are not here: they come from the
// word table and are spoken in English in every folder.

#include <array>
#include <string>
#include <vector>

namespace lt::assets {

struct ScriptLine {
    std::string name;                 // the file name without ".ogg"
    std::array<std::string, 7> text;  // ru, es, de, pt, tr, fr, en
};

const std::vector<ScriptLine>& voice_script();

}  // namespace lt::assets
