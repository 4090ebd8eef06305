#include "letter_games/props/props_registration.h"

#include "letter_games/props/glow_letter.h"
#include "letter_games/props/platformer_letter.h"
#include "letter_games/props/platformer_word_plate.h"
#include "letter_games/props/toilet.h"
#include "platform/runtime/engine.h"

namespace lt {

void register_props(Engine& engine) {
    TypeRegistry& types = engine.types();
    types.add<platformer_letter>();
    types.add<platformer_word_plate>();
    types.add<glow_letter>();
    types.add<toilet>();
}

}  // namespace lt
