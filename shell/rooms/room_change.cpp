#include "shell/rooms/room_change.h"

#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/rooms/free_res_carrier.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/rooms/swap_room.h"
#include "shell/touch/btn_home.h"
#include "shell/utils.h"
#include "shell/view/setup_view.h"

namespace lt {

void room_goto_ext(std::string_view room, int type, bool through_free_res) {
    World& world = engine().world();
    if (!world.rooms().find(room)) {
        logging(log_error, "room_goto_ext: there is no room " + std::string(room));
        return;
    }
    g().room_next_ = std::string(room);
    if (!world.room_persistent()) {
        for (Entity* e : world.all()) {
            if (e->persistent) continue;
            world.perform(e, {EventKind::RoomEnd, 0});
            e->destroy();
        }
    }
    if (through_free_res && world.room() != rm_free_res) {
        engine().service<SpriteCache>().load_ahead(room);
        auto* carrier = ins_create<free_res_carrier>(1, 1);
        carrier->rmm = std::string(room);
        carrier->transition_type = type;
        return;
    }
    if (through_free_res) FreeRes();
    logging(log_info, "next_room : " + std::string(room));
    world.goto_room(room);
    auto* swap = world.create<swap_room>(0, 0, -1);
    swap->transition_type = type;
    world.perform(swap, Event::user(0));
}

void game_room_init(std::string_view controller, bool with_home) {
    setup_view();
    World& world = engine().world();
    const double* home = g().btnhome_pos;
    if (with_home) world.create<btnHome>(home[0], home[1], home[2]);
    if (!controller.empty()) world.create(controller, -100, -100, 0);
}

}  // namespace lt
