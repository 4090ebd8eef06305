#include "shell/startup/startupset.h"

#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/hooks.h"
#include "shell/settings/settings.h"

namespace lt {

void startupset() {
    Engine& e = engine();
    Device& device = e.device();
    // The engine seeds the generator from the clock unless the run was given a seed.
    if (!e.options().seed) e.random().seed(e.clock().seed_value());
    device.set_power_saving(false);
    Globals& gl = g();
    gl.text_font_family = device.is_ios() ? "Helvetica" : device.is_android() ? "Roboto" : "";

    gl.inter_timeout = 30;
    gl.os_config = device.is_ios() ? 1 : 0;
    gl.current_mediation = 0;
    gl.ipromo_enabled = !device.is_ios();
    gl.debug_level = 3;
    gl.is_debug_mode = false;
    gl.sfx_debug = false;
    gl.ad = 1;
    gl.room_next_.clear();
    gl.hello = true;
    gl.project_directory = device.is_desktop() ? device.project_directory() : "";
    gl.load_res.clear();
    gl.help_timer = 8;
    gl.update_lang = false;
    gl.rendered_sprites_map.clear();
    gl.lang_list = {"ru", "es", "de", "pt", "tr", "fr", "en"};
    gl.btnhome_pos[0] = 68;
    gl.btnhome_pos[1] = 67;
    gl.btnhome_pos[2] = -100;
    gl.cur_music = {};
    gl.letters_order = {"a", "s", "t", "i", "p", "n", "c", "k", "e", "h", "r", "m", "d",
                        "g", "o", "l", "f", "w", "q", "u", "b", "j", "z", "v", "y", "x"};
    get_setting();
    call_hook(hooks().metrics_init, "metrics_init");
    gl.coloring_lst = {"balloon",         "beach",     "ox",   "lamb",
                       "lemurs_and_crab", "piggy_dog", "seal", "space"};
    gl.cur_coloring.clear();
    gl.coloring_cnt = static_cast<int>(gl.coloring_lst.size());
    call_hook(hooks().init_coloring_progress, "init_coloring_progress");
}

}  // namespace lt
