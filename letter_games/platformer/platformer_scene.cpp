// The parts of a round's scene that the platformer's controller builds once per round and clears
// at an endless round's end: the word plate with its caps and the scrolling camera.

#include "curriculum/ui/disposable_animation.h"
#include "curriculum/ui/help_hand.h"
#include "letter_games/platformer/platformer_character.h"
#include "letter_games/platformer/platformer_control.h"
#include "letter_games/platformer/platformer_item.h"
#include "letter_games/platformer/platformer_platform.h"
#include "letter_games/props/glow_letter.h"
#include "letter_games/props/platformer_letter.h"
#include "letter_games/props/platformer_word_plate.h"
#include "letter_games/props/props_assets.h"
#include "letter_games/props/toilet.h"
#include "platform/runtime/engine.h"
#include "shell/globals.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/view/camera_control.h"
#include "shell/view/g_background.h"

namespace lt {

namespace {

constexpr double plate_top = 60;  // the plate's centre below the visible area's top
constexpr double plate_xscale = 1, plate_yscale = 0.8;
constexpr double plate_depth = -100;

// A cap of the plate: its picture at (cx, the plate's y), the plate's depth and scale.
EntityId make_cap(const platformer_word_plate& plate, double cx, SpriteId picture) {
    auto* cap = engine().world().create<g_background>(cx, plate.y, plate.depth);
    cap->set_sprite(picture);
    // The plate's own x scale has been stretched to its word by now, so the cap takes the constant
    // 1 to keep its rounded end in proportion.
    cap->image_xscale = plate_xscale;
    cap->image_yscale = plate_yscale;
    return cap->id();
}

}  // namespace

// Repeats the round's letter three times, so a letter such as "a" gives three slots of 60 + 4
// units: a plate 192 wide, from 416 to 608 around x 512.
void platformer_control::make_plate() {
    auto* plate = world().create<platformer_word_plate>(512, g().view_y + plate_top, plate_depth);
    plate->image_xscale = plate_xscale;
    plate->image_yscale = plate_yscale;
    plate->word = current_letter + current_letter + current_letter;
    // Event 0 needs the word and replaces the x scale set above with the stretched one. The
    // bounding box is therefore read after it; read earlier, it would put the caps at the ends of
    // the unstretched picture.
    world().perform(plate, Event::user(0));
    const BoundingBox b = plate->bbox();
    plate_caps_ = {make_cap(*plate, b.left, load_plate_left_cap()),
                   make_cap(*plate, b.right, load_plate_right_cap())};
}

// Call this after the plate and the runner exist: it looks both up in the world and leaves out the
// one it does not find. The caps come from plate_caps_, which make_plate fills.
void platformer_control::make_camera() {
    const Globals& gl = g();
    const Sprite* tile = engine().gfx().sprites().get(background_image);
    // Without a loaded background picture, the height of the game area stands in for it.
    const double background_height = tile ? tile->height : gl.game_height;
    // The limits keep the view from going left of its start, leave it practically unlimited to the
    // right, and let it rise until it shows the top of one background picture standing on the
    // visible area's bottom.
    camera_control* cam =
        set_custom_camera(gl.view_x + gl.game_width / 2, gl.view_y + gl.game_height / 2, 1,
                          gl.view_x, gl.view_x2 + 99999999, gl.view_y2 - background_height,
                          gl.view_y2);
    // The runner keeps the screen place it was made at.
    if (platformer_character* r = platformer_runner()) cam->target_obj = CameraRef(r->id());
    cam->follow_target_x = cam->follow_target_y = true;
    // The displacement is the camera's lead over the runner: with the camera's centre at 512 and a
    // runner_x of 200 it is 312, and the runner stays 312 units left of the centre.
    cam->target_obj_x_displacement = cam->x - runner_x;
    cam->target_obj_y_displacement = 0;
    const platformer_word_plate* plate = world().first<platformer_word_plate>();
    if (plate) cam->ui_objects.emplace_back(plate->id());
    for (EntityId cap : plate_caps_) cam->ui_objects.emplace_back(cap);
    cam->ui_objects.emplace_back(input_layer);
    // The help hand is listed by its type instead of by an entity id.
    cam->ui_objects.emplace_back(help_hand::static_type());
    // The slots exist once the plate has handled its events. Letters are not listed here, because
    // each adds itself through hold_on_screen when it is picked.
    if (plate)
        for (EntityId slot : plate->empty_letters_array) cam->ui_objects.emplace_back(slot);
}

// Removes the round's entities by type and then resets the controller's own round state; the
// controller is not in the list. The g_background type covers the plate's caps and its empty slots
// as well.
void platformer_control::clear_scene() {
    World& w = world();
    for (const TypeInfo* type :
         {&platformer_character::static_type(), &toilet::static_type(),
          &platformer_letter::static_type(), &platformer_item::static_type(),
          &platformer_platform::static_type(), &platformer_word_plate::static_type(),
          &camera_control::static_type(), &g_background::static_type(),
          &disposable_animation::static_type(), &glow_letter::static_type()})
        for (Entity* e : w.all(*type)) e->destroy();
    // The pictures follow the entities that show them, and item_list is cleared only after its
    // images have been deleted, because it holds their ids.
    sprite_safe_delete(letter_image);
    for (const Item& item : item_list) sprite_safe_delete(item.image);
    item_list.clear();
    item_bag.clear();
    background_list.clear();
    plate_caps_ = {};
    stage = 0;
    reset_cam_pos();
}

}  // namespace lt
