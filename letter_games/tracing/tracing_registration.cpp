#include "letter_games/tracing/tracing_registration.h"

#include "letter_games/tracing/blackout.h"
#include "letter_games/tracing/tracing_assets.h"
#include "letter_games/tracing/tracing_basket.h"
#include "letter_games/tracing/tracing_character.h"
#include "letter_games/tracing/tracing_controller.h"
#include "letter_games/tracing/tracing_element.h"
#include "letter_games/tracing/tracing_item.h"
#include "letter_games/tracing/tracing_mask.h"
#include "letter_games/tracing/tracing_replay.h"
#include "letter_games/tracing/tracing_show_item.h"
#include "platform/runtime/engine.h"
#include "shell/rooms/sprite_cache.h"

namespace lt {

void register_tracing(Engine& engine) {
    TypeRegistry& types = engine.types();
    types.add<tracing_controller>();
    types.add<tracing_character>();
    types.add<tracing_mask>();
    types.add<tracing_element>();
    types.add<tracing_item>();
    types.add<tracing_basket>();
    types.add<tracing_show_item>();
    types.add<blackout>();
    types.add<tracing_replay>();
    engine.rooms().add_layout("rm_game_tracing", {"tracing_controller", -100, -100, 0});
    engine.service<SpriteCache>().name_entry_files("rm_game_tracing", tracing_entry_files);
}

}  // namespace lt
