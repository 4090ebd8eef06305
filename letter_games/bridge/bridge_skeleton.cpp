#include "letter_games/bridge/bridge_skeleton.h"

#include <string>

#include "letter_games/bridge/bridge_assets.h"
#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"

namespace lt {
namespace {

// The letter hangs 20 picture pixels below the slot's bone, twice its size.
constexpr AttachmentPlacement letter_placement{0, 0, -20, 2, 2, 0};

}  // namespace

void play_skeleton(Entity& e, std::string_view animation, bool loop) {
    if (SkeletonInstance* s = e.skeleton()) s->set_animation(animation, loop);
}

std::string skeleton_animation(const Entity& e) {
    const SkeletonInstance* s = e.skeleton();
    return s ? s->animation() : std::string();
}

void dress_plank(Entity& plank, char letter, std::string_view animation, bool loop) {
    plank.set_sprite(load_bridge_wood());
    play_skeleton(plank, animation, loop);
    SkeletonInstance* s = plank.skeleton();
    if (!s || letter == ' ') return;
    s->set_attachment_sprite("letter", "letter", load_bridge_letter(letter),
                             engine().gfx().sprites(), letter_placement);
}

}  // namespace lt
