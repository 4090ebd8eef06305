#pragma once
// The race's art: where each picture and skeleton lies under "infinite_games/race/" and the cache
// name it is loaded under (run-time art, freed at the next room change).

#include <string>
#include <string_view>

#include "platform/gfx/sprite.h"

namespace lt {

// The pictures the controller loads once a visit, with their origins set.
struct RacePictures {
    SpriteId road, grass;
    SpriteId mountains[2];
    SpriteId hills[3];
    SpriteId clouds[3];
};
RacePictures load_race_pictures();

// Width and height of a picture (0 when it is gone).
double race_sprite_width(SpriteId s);
double race_sprite_height(SpriteId s);

SpriteId load_race_obstacle(std::string_view type, std::string_view kind);  // kind "png", "json"
SpriteId load_race_mushroom(std::string_view skin);
SpriteId load_race_start_front();
SpriteId load_race_start_back();
SpriteId load_race_loop_back();
SpriteId load_race_fire_pillar();
SpriteId load_race_fire_tube();
// A tree or bush by type, origin at its bottom centre; the placeholder when it fails.
SpriteId load_race_tree(std::string_view type);
SpriteId load_race_sign(std::string_view type);
SpriteId load_race_bird();
SpriteId load_race_creature(std::string_view type);
SpriteId load_race_horn();
SpriteId load_race_plate_left();
SpriteId load_race_plate_right();
SpriteId load_race_rider();
SpriteId load_race_letter(std::string_view letter);  // coloured, standing on the road

std::string race_track_path(int number);

}  // namespace lt
