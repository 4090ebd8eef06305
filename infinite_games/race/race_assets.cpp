/*
 * Turns race picture names into sprite ids. The loaders build a sprite name and a path, pass both
 * to load_sprite and in many cases then place the origin as a share of the size. The road and
 * background pictures are loaded together; the rest have a loader of their own, called as needed.
 */
#include "infinite_games/race/race_assets.h"

#include "infinite_games/race/race_track.h"
#include "platform/runtime/engine.h"
#include "shell/rooms/sprite_cache.h"

namespace lt {

namespace {

// Constructed during program start, so the loaders must not be called from static initialisers in
// other files.
const std::string root = "infinite_games/race/";

const Sprite* sprite_of(SpriteId s) {
    return engine().gfx().sprites().get(s);
}

// Sets the origin as a share of the picture's size (0 left or top, 1 right or bottom).
SpriteId with_origin(SpriteId s, double fx, double fy) {
    // A sprite that cannot be found, or one for which is_gear holds, keeps its origin. Otherwise a
    // 200 x 100 picture with shares 0.5 and 1 gets its origin at (100, 100), the middle of the
    // bottom edge.
    if (const Sprite* sp = sprite_of(s); sp && !engine().service<SpriteCache>().is_gear(s))
        engine().gfx().sprites().set_origin(s, sp->width * fx, sp->height * fy);
    return s;
}

}  // namespace

RacePictures load_race_pictures() {
    RacePictures p;
    p.road = with_origin(load_sprite("spr_race_road", root + "road/road.png"), 0, 0);
    p.grass = with_origin(load_sprite("spr_race_grass_1", root + "road/grass.png"), 0, 1);
    // File numbers start at 1 while the array starts at 0. The words are crossed on disk: the
    // mountains come from the "hills_pattern" files and the hills from the "mountains" files.
    for (int m = 0; m < 2; ++m)
        p.mountains[m] = with_origin(
            load_sprite("spr_race_mountains_" + std::to_string(m + 1),
                        root + "background/bg_2_hills_pattern_" + std::to_string(m + 1) + ".png"),
            0.5, 1);
    for (int h = 0; h < 3; ++h)
        p.hills[h] = with_origin(
            load_sprite("spr_race_hills_" + std::to_string(h + 1),
                        root + "background/bg_1_mountains_" + std::to_string(h + 1) + ".png"),
            0.5, 1);
    // Unlike the two loops above, the cloud files count from 0, and the origin is the centre
    // because clouds do not stand on a ground line.
    for (int c = 0; c < 3; ++c)
        p.clouds[c] =
            with_origin(load_sprite("spr_race_cloud_" + std::to_string(c),
                                    root + "background/clouds_" + std::to_string(c) + ".png"),
                        0.5, 0.5);
    return p;
}

// Gives 0 for a sprite that cannot be found, so check the result before dividing by it.
double race_sprite_width(SpriteId s) {
    const Sprite* sp = sprite_of(s);
    return sp ? sp->width : 0;
}

double race_sprite_height(SpriteId s) {
    const Sprite* sp = sprite_of(s);
    return sp ? sp->height : 0;
}

// The kind is the file extension without its dot. It is not part of the sprite name, so one type
// loaded with two kinds would use the same name twice.
SpriteId load_race_obstacle(std::string_view type, std::string_view kind) {
    const std::string t(type);
    return load_sprite("spr_race_obstacle_" + t, root + "obstacles/" + t + "." + std::string(kind));
}

// A skin other than "red" gets the second mushroom.
SpriteId load_race_mushroom(std::string_view skin) {
    const std::string file = skin == "red" ? "mushroom_1.json" : "mushroom_2.json";
    return load_sprite("spr_race_obstacle_" + file, root + "obstacles/" + file);
}

SpriteId load_race_start_front() {
    return load_sprite("spr_plaformer_start_front", root + "obstacles/start_front.png");
}

SpriteId load_race_start_back() {
    return load_sprite("spr_plaformer_start_back", root + "obstacles/start_back.png");
}

SpriteId load_race_loop_back() {
    return load_sprite("spr_petlya_2", root + "obstacles/petlia_part_2.png");
}

SpriteId load_race_fire_pillar() {
    return load_sprite("spr_race_fire_for_pillar", root + "effects/fire_pillar.json");
}

// The sprite name says pillar although the picture is the tube; the pillar itself is loaded as
// "spr_race_fire_for_pillar", so the two names must stay distinct.
SpriteId load_race_fire_tube() {
    return with_origin(load_sprite("spr_race_fire_pillar", root + "effects/tube.png"), 0.5, 0);
}

SpriteId load_race_tree(std::string_view type) {
    const auto& types = race_tree_types();
    // The sprite is named by the type's place in the list, the file by the type itself. An
    // unlisted type ends with the list's size as its index, so two such types would share a name.
    std::size_t index = 0;
    while (index < types.size() && types[index] != type) ++index;
    return with_origin(load_sprite("spr_race_" + std::to_string(index),
                                   root + "trees/" + std::string(type) + ".png"),
                       0.5, 1);
}

SpriteId load_race_sign(std::string_view type) {
    const std::string t(type);
    return with_origin(load_sprite("spr_race_sign_" + t, root + "signs/" + t + ".png"), 0.5, 1);
}

SpriteId load_race_bird() {
    return load_sprite("spr_race_bird", root + "creatures/bird.json");
}

SpriteId load_race_creature(std::string_view type) {
    const std::string t(type);
    return load_sprite("spr_race_creature_" + t, root + "creatures/" + t + ".json");
}

SpriteId load_race_horn() {
    return load_sprite("spr_race_horn", root + "ui/gudok.json");
}

// The origin is the middle of the right edge, and the right plate's is the middle of its left
// edge, so the halves meet when both are drawn at one point.
SpriteId load_race_plate_left() {
    return with_origin(
        load_sprite("spr_race_word_plate_left", root + "ui/word_plate/plate_front.png"), 1, 0.5);
}

SpriteId load_race_plate_right() {
    return with_origin(
        load_sprite("spr_race_word_plate_right", root + "ui/word_plate/plate_back.png"), 0, 0.5);
}

SpriteId load_race_rider() {
    // The rider's path does not start at the race folder, unlike the others here.
    return load_sprite("spr_character", "character/character_green_1.json");
}

SpriteId load_race_letter(std::string_view letter) {
    const std::string l(letter);
    return load_sprite("spr_race_letter_" + l, root + "letters/colored/" + l + ".png");
}

// The ".0" belongs to the file name: track 3 is "lvl_3.0.json".
std::string race_track_path(int number) {
    return root + "tracks/lvl_" + std::to_string(number) + ".0.json";
}

}  // namespace lt
