#include "devtools/devtools_registration.h"

#include "devtools/console/master.h"
#include "devtools/desktop/text_prompt.h"
#include "devtools/overlays/debug_change_lang.h"
#include "devtools/overlays/rgb.h"
#include "devtools/overlays/sfx_drawer.h"
#include "devtools/path_editor/path_entity.h"
#include "devtools/path_editor/path_redactor.h"
#include "devtools/pattern_tool/pattern_keys.h"
#include "devtools/pattern_tool/platformer_platform_debug.h"
#include "devtools/popit_editor/popit_debug_bubble.h"
#include "devtools/popit_editor/popit_debug_control.h"
#include "letter_games/platformer/platformer_dev_keys.h"
#include "platform/runtime/engine.h"
#include "shell/hooks.h"

namespace lt {

void register_devtools(Engine& engine) {
    // The path and trigger editor's room exists everywhere; only desktop builds hold its editor.
    engine.rooms().add({.name = "rm_path_redactor", .clear_color = make_color_rgb(60, 60, 70)});
    if (engine.options().os != Os::Desktop) return;
    engine.types().add<master>();
    engine.types().add<sfx_drawer>();
    engine.types().add<debug_change_lang>();
    engine.types().add<rgb>();
    hooks().sfx_drawer_add = [](const std::string& name, std::int64_t) { sfx_drawer_add(name); };
    engine.types().add<path_redactor>();
    engine.types().add<path_entity>();
    engine.rooms().add_layout("rm_path_redactor", {"path_redactor", 0, 0, 0});
    engine.types().add<dev_text_prompt>();
    engine.types().add<popit_debug_control>();
    engine.types().add<popit_debug_bubble>();
    engine.types().add<platformer_platform_debug>();
    engine.service<PlatformerDevKeys>().on_key = platform_pattern_key;
}

}  // namespace lt
