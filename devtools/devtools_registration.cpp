#include "devtools/devtools_registration.h"

#include "devtools/console/master.h"
#include "devtools/console/sfx_drawer.h"
#include "platform/runtime/engine.h"

namespace lt {

void register_devtools(Engine& engine) {
    engine.types().add<master>();
    engine.types().add<sfx_drawer>();
    // The path and trigger editor's room.
    engine.rooms().add({.name = "rm_path_redactor", .clear_color = make_color_rgb(60, 60, 70)});
}

}  // namespace lt
