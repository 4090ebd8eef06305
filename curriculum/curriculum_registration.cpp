#include "curriculum/curriculum_registration.h"

#include "curriculum/dialogs/dlg.h"
#include "curriculum/dialogs/dlg_btn.h"
#include "curriculum/dialogs/dlg_widget.h"
#include "curriculum/language/btn_lang.h"
#include "curriculum/language/btn_loc_back.h"
#include "curriculum/language/lang_control.h"
#include "curriculum/language/lang_menu.h"
#include "curriculum/letter_progress.h"
#include "curriculum/menu/menu_btn_infinite_game.h"
#include "curriculum/menu/menu_buttons.h"
#include "curriculum/menu/menu_control.h"
#include "curriculum/menu/menu_map_control.h"
#include "curriculum/menu/menu_map_letter.h"
#include "curriculum/menu/win_end.h"
#include "curriculum/strings/string_table.h"
#include "curriculum/ui/disposable_animation.h"
#include "curriculum/ui/draggable.h"
#include "curriculum/ui/help_hand.h"
#include "curriculum/ui/static_sprite.h"
#include "curriculum/words.h"
#include "platform/runtime/engine.h"
#include "services/analytics/metrics.h"
#include "shell/hooks.h"
#include "shell/view/setup_view.h"

namespace lt {

void register_curriculum(Engine& engine) {
    TypeRegistry& types = engine.types();
    types.add<help_hand>();
    types.add<disposable_animation>();
    types.add<static_sprite>();
    types.add<draggable>();
    types.add<lang_control>();
    types.add<btn_lang>();
    types.add<btn_loc_back>();
    types.add<lang_menu>();
    types.add<menu_control>();
    types.add<menu_btn_play>();
    types.add<menu_btn_map>();
    types.add<menu_btn_settings>();
    types.add<menu_btn_collection>();
    types.add<menu_btn_infinite_game>();
    types.add<menu_map_control>();
    types.add<menu_map_letter>();
    types.add<win_end>();
    types.add<dlg>();
    types.add<dlg_btn>();
    types.add<dlg_text>();
    types.add<dlg_pic>();

    hooks().init_words = init_words;
    hooks().get_next_letter = [](const std::string& from) { return get_next_letter(from); };
    hooks().get_loc_text = [](const std::string& key) { return get_loc_text(key); };
    hooks().ins_dlg = [](const std::string& name, bool now) { ins_dlg(name, now); };
    hooks().dlg_push_toast = dlg_push_toast;

    RoomRegistry& rooms = engine.rooms();
    rooms.add(
        {.name = "rm_menu", .clear_color = make_color_rgb(135, 206, 250), .setup = rm_menu_setup});
    rooms.add({.name = "rm_menu_map",
               .clear_color = make_color_rgb(170, 225, 140),
               .setup = rm_menu_map_setup});
    rooms.add({.name = "rm_langSel",
               .clear_color = make_color_rgb(200, 190, 245),
               .layout = {{"lang_control", -100, -100, 0}, {"btn_loc_back", 68, 67, -100}},
               .setup = [] {
                   setup_view();
                   metrica_flag("first_enter_lang");
               }});
}

}  // namespace lt
