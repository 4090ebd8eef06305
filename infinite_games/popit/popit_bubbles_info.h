#pragma once
// The pop-it layout table of the game: read once a run from the asset folder's layout file, with
// the built-in copy standing in (and an error line) when the file is missing or refused.

#include <string>
#include <string_view>

#include "infinite_games/popit/popit_layout.h"
#include "platform/runtime/engine.h"

namespace lt {

class PopitLayoutTable : public EngineService {
public:
    explicit PopitLayoutTable(Engine& engine) : engine_(engine) {}

    const PopitLayouts& layouts();
    // The layout editor's write, taken into the run's table so the next board plays it.
    void replace(const std::string& letter, PopitLetterLayout layout);

private:
    void read();

    Engine& engine_;
    bool read_ = false;
    PopitLayouts layouts_;
};

// The letter's parts, or null (with an error line) when the table lacks the letter or its
// layout holds no dome.
const PopitLetterLayout* popit_get_bubbles_info(std::string_view letter);

}  // namespace lt
