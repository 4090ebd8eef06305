#include "shell/shell_registration.h"

#include "platform/runtime/engine.h"
#include "shell/hooks.h"
#include "shell/rooms/free_res_carrier.h"
#include "shell/rooms/room_change.h"
#include "shell/rooms/swap_room.h"
#include "shell/sound/fsnd.h"
#include "shell/sound/music_track.h"
#include "shell/sound/snd_stream.h"
#include "shell/sound/voice_queue.h"
#include "shell/startup/app_controller.h"
#include "shell/startup/start_control.h"
#include "shell/touch/btn.h"
#include "shell/touch/btn_back.h"
#include "shell/touch/btn_close.h"
#include "shell/touch/btn_home.h"
#include "shell/touch/btn_text.h"
#include "shell/touch/mt_obj.h"
#include "shell/touch/mt_pool.h"
#include "shell/transitions/blur.h"
#include "shell/transitions/col_fader.h"
#include "shell/transitions/screen_locker.h"
#include "shell/transitions/trans_fade.h"
#include "shell/transitions/transition_to_menu_control.h"
#include "shell/transitions/zastavka.h"
#include "shell/view/bg.h"
#include "shell/view/camera_control.h"
#include "shell/view/g_background.h"
#include "shell/view/setup_view.h"

namespace lt {

void register_shell(Engine& engine) {
    TypeRegistry& types = engine.types();
    types.add<start_control>();
    types.add<app_controller>();
    types.add<free_res_carrier>();
    types.add<swap_room>();
    types.add<mtPool>();
    types.add<bg>();
    types.add<g_background>();
    types.add<camera_control>();
    types.add<mtObj>();
    types.add<btn>();
    types.add<btnHome>();
    types.add<btnBack>();
    types.add<btn_close>();
    types.add<btn_text>();
    types.add<screen_locker>();
    types.add<zastavka>();
    types.add<transition_to_menu_control>();
    types.add<blur>();
    types.add<scTrans_f>();
    types.add<col_fader>();
    types.add<snd_stream>();
    types.add<fsnd>();
    types.add<voice_queue>();

    RoomRegistry& rooms = engine.rooms();
    rooms.add({.name = "rm_start",
               .clear_color = c_white,
               .layout = {{"start_control", 512, 287.5, 0}},
               .setup = setup_view_start});
    rooms.add({.name = rm_free_res, .setup = [] {
                   setup_view();
                   call_hook(hooks().metrics_first_enter_menu, "metrics_first_enter_menu");
               }});
    // The template room: its set-up only fits the view; nothing enters it.
    rooms.add({.name = "rm_zagotovka", .setup = setup_view});

    fill_sound_hooks(hooks());
    // A window that changes size refits the view from the next frame on.
    engine.service<ViewRefit>();
}

}  // namespace lt
