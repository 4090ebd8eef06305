#include "devtools/pattern_tool/pattern_keys.h"

#include <cmath>

#include "devtools/desktop/dev_mouse.h"
#include "devtools/pattern_tool/platformer_platform_debug.h"
#include "letter_games/platformer/platformer_control.h"
#include "letter_games/platformer/platformer_input.h"
#include "letter_games/platformer/platformer_item.h"
#include "letter_games/platformer/platformer_platform.h"
#include "letter_games/props/platformer_letter.h"
#include "platform/input/input.h"
#include "platform/runtime/engine.h"
#include "shell/logging.h"

namespace lt {
namespace {

constexpr double depth_at_mouse = -999;

// Taps then reach the tool platforms instead of making the runner jump.
void disable_input(platformer_control& c) {
    if (auto* input = engine().world().get<platformer_input>(c.input_layer))
        input->mt_enable = false;
}

// Letters still in play and every item; a collected letter flying to the plate stays.
void remove_letters_and_items(World& w) {
    for (platformer_letter* l : w.all<platformer_letter>())
        if (!l->collected) l->destroy();
    for (platformer_item* it : w.all<platformer_item>()) it->destroy();
}

void make_at_mouse(platformer_control& c) {
    disable_input(c);
    const auto [mx, my] = mouse_room();
    engine().world().create<platformer_platform_debug>(mx, my, depth_at_mouse);
}

void print_rows(const platformer_control& c) {
    for (const platformer_platform_debug* p : engine().world().all<platformer_platform_debug>())
        dlog(pattern_row_text(c, *p));
}

// The next attempt laid out as the game lays it, then taken over by the tool: each platform
// becomes a tool platform where it stands, with its depth, scale and slot.
void take_next_attempt(platformer_control& c) {
    World& w = engine().world();
    disable_input(c);
    c.letter_pick_attempts = 0;
    remove_letters_and_items(w);
    for (platformer_platform* p : w.all<platformer_platform>()) p->destroy();
    for (platformer_platform_debug* p : w.all<platformer_platform_debug>()) p->destroy();
    w.perform_user(c.id(), platformer_control::ev_next_attempt);
    for (platformer_platform* p : w.all<platformer_platform>()) {
        auto* tool = w.create<platformer_platform_debug>(p->x, p->y, p->depth);
        tool->slot = p->slot;
        tool->image_xscale = p->image_xscale;
        tool->image_yscale = p->image_yscale;
        p->destroy();
    }
    remove_letters_and_items(w);
}

std::string slot_text(PlatformSlot slot) {
    switch (slot) {
        case PlatformSlot::Letter:
            return "\"letter\"";
        case PlatformSlot::Item:
            return "\"item\"";
        case PlatformSlot::None:
            break;
    }
    return "none";
}

}  // namespace

void platform_pattern_key(platformer_control& controller, int key) {
    if (key == keys::character('1')) make_at_mouse(controller);
    if (key == keys::character('2')) print_rows(controller);
    if (key == keys::character('3')) take_next_attempt(controller);
}

std::string pattern_row_text(const platformer_control& controller,
                             const platformer_platform_debug& platform) {
    // To the hundredth the log shows, so a whole offset prints whole.
    const double offset = std::round((platform.x - controller.camera_right()) * 100) / 100;
    return "[" + to_text(offset) + ", " + to_text(platform.my_floor) + ", " +
           to_text(platform.image_xscale) + ", " + slot_text(platform.slot) + "]";
}

}  // namespace lt
