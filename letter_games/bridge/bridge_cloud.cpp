#include "letter_games/bridge/bridge_cloud.h"

#include "letter_games/bridge/bridge_assets.h"
#include "letter_games/bridge/bridge_character.h"
#include "letter_games/bridge/bridge_controller.h"
#include "letter_games/bridge/bridge_skeleton.h"
#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"

namespace lt {
namespace {

constexpr AttachmentPlacement picture_placement{0, 0, 0, 2, 2, 0};

}  // namespace

void bridge_cloud::show(const std::string& word) {
    set_sprite(load_bridge_bubble());
    SkeletonInstance* s = skeleton();
    if (!s) return;
    s->set_animation("action", false);
    s->set_attachment_sprite("wish", "item_" + word, load_bridge_item(word),
                             engine().gfx().sprites(), picture_placement);
}

void bridge_cloud::leave() {
    play_skeleton(*this, "action_off", false);
}

void bridge_cloud::on_animation_end() {
    const std::string a = skeleton_animation(*this);
    if (a == "action") {
        play_skeleton(*this, "idle", true);
        if (const bridge_controller* c = bridge_control()) world().perform_user(c->id(), 0);
    } else if (a == "action_off") {
        destroy();
        if (const bridge_character* r = bridge_rider()) world().perform_user(r->id(), 0);
    }
}

}  // namespace lt
