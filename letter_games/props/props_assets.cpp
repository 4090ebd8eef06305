/*
 * Ties each prop's art to a fixed cache name and asset path through load_sprite, so that the
 * entities ask for it by function and the strings stay in one place.
 */
#include "letter_games/props/props_assets.h"

#include "shell/rooms/sprite_cache.h"

namespace lt {

SpriteId load_letter_glow() {
    // The skeleton has to offer "idle" and "action", the two animations glow_letter plays by name.
    return load_sprite("spr_letter_glow_effect", "UI/effects/dust.json");
}

SpriteId load_letter_fire() {
    // The flare and the dust are both played by the animation name "action", so replacement art
    // needs one of that name.
    return load_sprite("spr_letter_effect_fire", "UI/effects/fire_circle.json");
}

SpriteId load_letter_dust() {
    return load_sprite("spr_letter_dust", "UI/effects/smoke_b.json");
}

SpriteId load_plate_middle() {
    // The plate's middle and both caps come from the race's folder, so changing those pictures
    // changes the platformer's plate as well.
    return load_sprite("spr_race_word_plate_middle",
                       "infinite_games/race/ui/word_plate/plate_middle.png");
}

SpriteId load_plate_left_cap() {
    return load_sprite("spr_race_word_plate_left",
                       "infinite_games/race/ui/word_plate/plate_front.png");
}

SpriteId load_plate_right_cap() {
    return load_sprite("spr_race_word_plate_right",
                       "infinite_games/race/ui/word_plate/plate_back.png");
}

SpriteId load_toilet_back() {
    return load_sprite("spr_toilet_back", "toilet/toilet_back.png");
}

SpriteId load_toilet_door() {
    // The door is loaded from a skeleton file, unlike the cabin behind it, which is a plain
    // picture.
    return load_sprite("spr_toilet_door", "toilet/toilet.json");
}

}  // namespace lt
