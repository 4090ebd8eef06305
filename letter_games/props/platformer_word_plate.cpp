/*
 * Lays out a word as a row of slots, stretches the plate's picture to their total width and makes
 * an entity for each slot. Event 0 leads to event 1, so the creator performs only the first, after
 * setting the word. Letters read the slot centres and empty-slot ids by position, and add
 * themselves to the arrived ones before they ask for a shake. The shake moves start positions,
 * since these entities are held on the screen.
 */
#include "letter_games/props/platformer_word_plate.h"

#include <algorithm>

#include "letter_games/props/props_assets.h"
#include "platform/runtime/engine.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/sound/snd.h"
#include "shell/view/g_background.h"

namespace lt {
namespace {

constexpr int shake_alarm = 1;
constexpr int shake_steps = 4;
constexpr double shake_fade = 0.5;
constexpr double empty_slot_scale = 0.9;

}  // namespace

PlateLayout lay_out_slots(std::string_view word, const std::function<double(char)>& slot_width) {
    PlateLayout out;
    for (char c : word) {
        const double w = slot_width(c) + plate_slot_spacing;
        // Each centre lies half a slot beyond the width so far. With the platformer's widths,
        // "wam" has slots of 84, 64 and 84, so centres at 42, 116 and 190 and a width of 232. An
        // empty word gives no centres and a width of 0.
        out.centres.push_back(out.width + w / 2);
        out.width += w;
    }
    return out;
}

double platformer_slot_width(char c) {
    return c == 'w' || c == 'm' ? 80 : 60;
}

std::string platformer_word_plate::empty_slot_path(char c) const {
    return "games/platformer/letters_empty/" + std::string(1, c) + "_empty.png";
}

std::string platformer_word_plate::empty_slot_cache_name(char c) const {
    return "spr_race_empty_letter_" + std::string(1, c);
}

void platformer_word_plate::on_create() {
    set_sprite(load_plate_middle());
}

void platformer_word_plate::on_user_event(int n) {
    if (n == 0) lay_out();
    if (n == 1) make_slots();
    if (n == 2) shake();
}

void platformer_word_plate::lay_out() {
    const PlateLayout layout = lay_out_slots(word, [this](char c) { return slot_width(c); });
    const Sprite* picture = engine().gfx().sprites().get(sprite());
    // This replaces the x scale the creator set, while the y scale is kept: 192 units of slots
    // over a picture 96 wide give 2. Without a picture the creator's scale stays.
    if (picture && picture->width > 0) image_xscale = layout.width / picture->width;
    const double left = x - layout.width / 2;
    letter_coords_array.clear();
    for (double c : layout.centres) letter_coords_array.push_back({left + c, y});
    // The zoom-1 scales are taken after the stretch; taken before it, they would hold the
    // unstretched width.
    start_xscale_for_camera = image_xscale;
    start_yscale_for_camera = image_yscale;
    world().perform(this, Event::user(1));
}

void platformer_word_plate::make_slots() {
    for (std::size_t i = 0; i < letter_coords_array.size() && i < word.size(); ++i) {
        const auto [sx, sy] = letter_coords_array[i];
        // One less in depth puts the slot in front of the plate.
        auto* slot = world().create<g_background>(sx, sy, depth - 1);
        const SpriteId picture =
            load_sprite(empty_slot_cache_name(word[i]), empty_slot_path(word[i]));
        slot->set_sprite(picture);
        slot->image_xscale = slot->image_yscale = empty_slot_scale;
        // The index in this array is the slot's position in the word, and letters use it as such,
        // so entries must keep their order and stay even when their entity is gone.
        empty_letters_array.push_back(slot->id());
        // Equal characters share a picture: "aaa" makes three slots but one entry here, so
        // on_destroy deletes that picture once.
        if (std::find(empty_pictures_.begin(), empty_pictures_.end(), picture) ==
            empty_pictures_.end())
            empty_pictures_.push_back(picture);
    }
}

void platformer_word_plate::shake() {
    // A letter that settles while a shake is at full strength does not start it again.
    if (shake_magnitude > 0.5) return;
    shake_list_.clear();
    for (const auto* list : {&empty_letters_array, &colored_letters_array})
        for (EntityId id : *list)
            if (const Entity* e = world().get(id))
                shake_list_.push_back({id, e->xstart, e->ystart});
    // Slots already replaced by a letter are no longer found in the world and were left out of the
    // list above.
    shake_magnitude = 1;
    set_alarm(shake_alarm, shake_steps);
    if (!shake_sound.empty()) snd(shake_sound);
}

void platformer_word_plate::on_step() {
    if (shake_magnitude <= 0.5) return;
    Random& rnd = engine().random();
    for (const Shaken& s : shake_list_)
        if (Entity* e = world().get(s.entity)) {
            // The offset is added to the stored position, not the current one, so the entities
            // jitter around their places instead of drifting away.
            e->xstart = s.x + (rnd.irandom(1) ? shake_magnitude : -shake_magnitude);
            e->ystart = s.y + (rnd.irandom(1) ? shake_magnitude : -shake_magnitude);
        }
}

void platformer_word_plate::on_alarm(int n) {
    if (n != shake_alarm) return;
    // The first alarm comes after 4 steps and lowers the magnitude from 1 to 0.5, which stops the
    // jitter in on_step. The next comes one step later, brings it to 0 and ends the shake.
    shake_magnitude -= shake_fade;
    if (shake_magnitude > 0) {
        set_alarm(shake_alarm, 1);
        return;
    }
    end_shake();
}

void platformer_word_plate::end_shake() {
    shake_magnitude = 0;
    for (const Shaken& s : shake_list_)
        if (Entity* e = world().get(s.entity)) {
            // The last random offset is still applied at this point, so the stored positions are
            // written back.
            e->xstart = s.x;
            e->ystart = s.y;
        }
    shake_list_.clear();
}

void platformer_word_plate::on_destroy() {
    // A derived plate can clear the flag to keep its empty-slot pictures loaded after it is gone.
    if (!owns_empty_pictures) return;
    for (SpriteId s : empty_pictures_) sprite_safe_delete(s);
    empty_pictures_.clear();
}

}  // namespace lt
