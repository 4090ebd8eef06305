// The world of one track, built in one step from the track data: the road, the road objects, the
// signs, the letters, the trees with their birds, the animals, the rider, the sky and the three
// background layers, the screen controls and the scrolling camera.

#include <algorithm>
#include <cmath>

#include "curriculum/ui/help_hand.h"
#include "curriculum/use_counts.h"
#include "infinite_games/race/race_btn_horn.h"
#include "infinite_games/race/race_control.h"
#include "infinite_games/race/race_input.h"
#include "infinite_games/race/race_letter.h"
#include "infinite_games/race/race_obstacle.h"
#include "infinite_games/race/race_road.h"
#include "infinite_games/race/race_scenery.h"
#include "infinite_games/race/race_sky.h"
#include "infinite_games/race/race_word_plate.h"
#include "services/analytics/game_events.h"
#include "shell/globals.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/view/camera_control.h"
#include "shell/view/g_background.h"

namespace lt {

namespace {

// The camera's vertical offset from the rider and the shift of the layers for a taller screen.
double cam_shift() {
    // Zero at a game height of 512. At 768 it is 128, which makes the camera offset -228.
    return (g().game_height - 512) / 2;
}
double camera_offset() {
    return -100 - cam_shift();
}

g_background* picture_holder(double x, double y, double depth, SpriteId picture) {
    auto* b = engine().world().create<g_background>(x, y, depth);
    b->set_sprite(picture);
    return b;
}

}  // namespace

void race_control::build() {
    // The order below matters: the word is chosen before the letters and the plate use it, the
    // rider's queues are filled before its start event takes from them, and the screen controls
    // exist before the camera is told to hold them fixed.
    if (!track) return;
    const RaceTrack& t = *track;
    finished = false;
    exit_reported = false;
    // These lists hold entity ids, so ids from an earlier build must not stay in them.
    for (auto* list : {&roads, &obstacles, &signs, &trees, &birds, &creatures}) list->clear();
    ez_send_event("scooter", "1_enter");
    ez_send_event("scooter", "2_track_" + std::to_string(track_number), "start");
    // Has to come before build_road and build_layers, which hand out the pictures.
    if (!sprites_loaded) on_user_event(2);
    current_word = get_unused_word(5, 10);

    build_road();
    // Both queues are filled in order of x and then moved into the rider. The local obstacles
    // hides the member of the same name, a list of ids that build_obstacles fills itself.
    std::deque<RaceQueueEntry> obstacles, letters;
    build_obstacles(obstacles);
    for (const RacePlacement& s : t.signs) {
        auto* sign = world().create<race_sign>(s.x, s.y, 11);
        sign->sign_type = s.type;
        sign->image_angle = s.angle;
        signs.push_back(sign->id());
        // Event 0 follows once the type and angle are set, so the sign can start from them; the
        // other track objects are started in the same way.
        world().perform_user(sign->id(), 0);
    }
    build_letters(letters);
    build_trees();
    for (const RacePlacement& c : t.creatures) {
        auto* creature = world().create<race_creature>(c.x, c.y, 12);
        creature->image_angle = c.angle;
        creature->creature_type = c.type;
        creatures.push_back(creature->id());
        world().perform_user(creature->id(), 0);
    }

    auto* rider = world().create<race_character>(t.rider_start(), t.road_y, 4);
    rider->road_start_x = t.road_x;
    rider->road_spr_width = road_width();
    rider->road_count = t.road_count();
    rider->max_parts = t.max_road_parts;
    rider->road_pos = t.road_pos;
    rider->y_disp = 40;
    rider->obstacle_priority = std::move(obstacles);
    rider->number_priority = std::move(letters);
    rider->transport_type = "samokat";
    rider->camera_y_displacement = camera_offset();
    // Needs the road fields, the transport type and both queues in place: this event picks the
    // vehicle and takes the first obstacle and the first letter.
    world().perform_user(rider->id(), 0);

    world().create<race_sky>(0, 0, 30);
    double lowest = t.road_y;
    // y grows downward, so the largest height is the lowest point. Only the first height of each
    // piece is compared, and each piece must have one.
    for (const auto& piece : t.road_pos) lowest = std::max(lowest, piece.front());
    build_layers(lowest);
    std::vector<EntityId> screen_controls = build_screen_controls();
    for (EntityId id : build_word_plate()) screen_controls.push_back(id);

    const Globals& gl = g();
    const double w = road_width();
    // The 40 here repeats the rider's y_disp set above, so the camera opens at the height it will
    // follow; change the two together.
    camera_control* cam =
        set_custom_camera(t.road_x + 512, t.road_y + 40 + camera_offset(), 1, t.road_x,
                          t.road_end(w), gl.view_y - 512, gl.view_y2 + 512);
    cam->target_obj = rider->id();
    cam->follow_target_x = cam->follow_target_y = true;
    cam->target_obj_x_displacement = 250;
    cam->target_obj_y_displacement = camera_offset();
    cam->smooth_kef = 0.15;
    for (EntityId fixed : screen_controls) cam->ui_objects.emplace_back(fixed);
    // Given by type and not by id, since no help_hand is created here.
    cam->ui_objects.emplace_back(help_hand::static_type());
    camera = cam->id();
    rider->camera = camera;
    last_camera_x = cam->x;
    last_camera_y = cam->y;
    arm_hints();
}

void race_control::build_road() {
    const RaceTrack& t = *track;
    const double w = road_width();
    for (int r = 0; r < t.road_count(); ++r) {
        const std::vector<double>& heights = t.road_pos[static_cast<std::size_t>(r)];
        // Piece r starts r widths after road_x: with pieces 1000 wide, piece 2 starts 2000 further
        // on.
        const double px = t.road_x + w * r;
        auto* road = world().create<race_road>(px, heights.front(), 10);
        road->mesh_sprite = pictures.road;
        road->vertex_format = vertex_format;
        road->max_parts = t.max_road_parts;
        road->pos_y = heights;
        roads.push_back(road->id());
        world().perform_user(road->id(), 0);
        // The grass follows the same heights 10 lower, and its depth of 25 puts it behind the road
        // at 10. Its id goes into roads too, so that list alternates road and grass.
        auto* grass = world().create<race_grass>(px, heights.front() + 10, 25);
        grass->mesh_sprite = pictures.grass;
        grass->vertex_format = vertex_format;
        grass->max_parts = t.max_road_parts;
        grass->road_sprite_width = w;
        grass->y_disp = 10;
        grass->pos_y = heights;
        roads.push_back(grass->id());
        world().perform_user(grass->id(), 0);
    }
}

void race_control::build_obstacles(std::deque<RaceQueueEntry>& queue) {
    for (const RaceObstacleEntry& o : track->obstacles) {
        auto* obstacle = world().create<race_obstacle>(o.x, o.y, 6);
        obstacle->image_angle = o.angle;
        obstacle->obstacle_type = o.type;
        obstacle->picture_kind = is_race_picture_obstacle(o.type) ? "png" : "json";
        obstacle->skin = o.skin;
        obstacles.push_back(obstacle->id());
        world().perform_user(obstacle->id(), 0);
        // The type goes along as the entry's name, because the rider chooses its trigger distance
        // and its reaction by it.
        queue.push_back({o.x, o.type, obstacle->id()});
    }
    // The rider takes entries from the front and drops those it has already passed: an obstacle at
    // 900 queued behind one at 1500 would be lost. Entries with an equal x keep the track's order.
    std::stable_sort(queue.begin(), queue.end(),
                     [](const RaceQueueEntry& a, const RaceQueueEntry& b) { return a.x < b.x; });
}

void race_control::build_letters(std::deque<RaceQueueEntry>& queue) {
    std::vector<const RacePlacement*> slots;  // by number: the reader made them 0 upward
    for (const RacePlacement& n : track->numbers) {
        // The last character of the type is the slot's digit, so there can be ten slots at the
        // most. The digits must run without gaps, because the slots are dereferenced below without
        // a check; of two equal digits the later one stays.
        const auto k = static_cast<std::size_t>(n.type.back() - '0');
        if (slots.size() <= k) slots.resize(k + 1);
        slots[k] = &n;
    }
    const std::vector<int> chosen = spread_word_over_slots(static_cast<int>(slots.size()),
                                                           static_cast<int>(current_word.size()));
    // chosen[k] is the slot for letter k of the word. The loop ends with the shorter of the two,
    // so a word without a slot for each letter is cut off.
    for (std::size_t k = 0; k < chosen.size() && k < current_word.size(); ++k) {
        const RacePlacement& slot = *slots[static_cast<std::size_t>(chosen[k])];
        auto* letter = world().create<race_letter>(slot.x, slot.y + 30, 9);
        letter->my_letter = std::string(1, current_word[k]);
        letter->my_pos = static_cast<int>(k);
        world().perform_user(letter->id(), 0);
        // The entry keeps the slot's own x, from which the rider works out where the letter is
        // collected.
        queue.push_back({slot.x, slot.type, letter->id()});
    }
    std::stable_sort(queue.begin(), queue.end(),
                     [](const RaceQueueEntry& a, const RaceQueueEntry& b) { return a.x < b.x; });
}

std::vector<EntityId> race_control::build_word_plate() {
    const Globals& gl = g();
    auto* plate = world().create<race_word_plate>(512, gl.view_y + 60, -98);
    plate->image_yscale = 0.8;
    plate->word = current_word;
    // The plate gets its word and its start event before its width and its letter places are read.
    world().perform_user(plate->id(), 0);
    const double half = plate->plate_width() / 2;
    std::vector<EntityId> fixed{plate->id()};
    // Each end piece overlaps the plate by 1 so that no gap shows: a plate 400 wide at 512 has its
    // ends at 313 and 711.
    for (const auto& [picture, ex] : {std::pair{load_race_plate_left(), plate->x - half + 1},
                                      std::pair{load_race_plate_right(), plate->x + half - 1}}) {
        g_background* end = picture_holder(ex, plate->y, -97, picture);
        end->image_yscale = 0.8;
        fixed.push_back(end->id());
    }
    // The letter places have to stay on the screen with the plate, so they are returned along with
    // it.
    fixed.insert(fixed.end(), plate->empty_letters_array.begin(), plate->empty_letters_array.end());
    return fixed;
}

void race_control::build_trees() {
    for (const RaceTree& tree : track->trees) {
        const SpriteId picture = load_race_tree(tree.type);
        // The gear is the placeholder for a picture that failed to load. The tree is left out
        // together with its birds, which would otherwise sit in the air.
        if (picture == spr_gear()) continue;
        g_background* holder = picture_holder(tree.x, tree.y, 24 - tree.depth_shift, picture);
        holder->image_angle = tree.angle;
        trees.push_back(holder->id());
        for (const RaceBird& b : tree.birds) {
            // One depth nearer than its tree: with a shift of 3 the tree is at 21 and the bird at
            // 20.
            auto* bird = world().create<race_bird>(b.x, b.y, 23 - tree.depth_shift);
            bird->image_angle = b.angle;
            bird->skin = b.skin;
            // A negative facing mirrors the bird with a scale of -0.7; zero and above leave it as
            // drawn.
            bird->image_xscale = 0.7 * (b.facing < 0 ? -1 : 1);
            bird->image_yscale = 0.7;
            birds.push_back(bird->id());
            world().perform_user(bird->id(), 0);
        }
    }
}

void race_control::build_layers(double lowest) {
    const RaceTrack& t = *track;
    const double shift = cam_shift();
    // Pictures laid side by side from the road's start, each held by its bottom centre.
    auto lay = [&](std::vector<LayerPiece>& layer, const SpriteId* pics, int count, double y,
                   double depth) {
        layer.clear();
        // left is the running left edge. Widths of 800 and 600 give centres 400 and 1100 after the
        // road's start and a total of 1400.
        double left = t.road_x;
        for (int i = 0; i < count; ++i) {
            const double w = race_sprite_width(pics[i]);
            layer.push_back({picture_holder(left + w / 2, y, depth, pics[i])->id(), i});
            left += w;
        }
        return left - t.road_x;
    };
    // The layers sink by a share of the track's drop: with road_y 400, lowest 900 and no shift,
    // the mountains stand at 670 and the hills at 570.
    lay(mountains, pictures.mountains, 2, t.road_y + (lowest - t.road_y) * 0.3 + 120 + shift, 27);
    // Only the hills keep their total width, as hills_wrap.
    hills_wrap =
        lay(hills, pictures.hills, 3, t.road_y + (lowest - t.road_y) * 0.1 + 120 + shift, 29);
    clouds.clear();
    const double room_w = world().room_width();
    for (int c = 0; c < 2; ++c) {
        // The clouds lie one room width apart. The shift is subtracted here, so a taller screen
        // moves them up while it moves the mountains and hills down.
        g_background* cloud = picture_holder(t.road_x + c * room_w + 512,
                                             t.road_y - 250 + (lowest - t.road_y) * 0.2 - shift, 28,
                                             pictures.clouds[c]);
        cloud->image_angle = static_cast<double>(engine().random().irandom_range(-10, 10));
        clouds.push_back({cloud->id(), c});
    }
}

std::vector<EntityId> race_control::build_screen_controls() {
    const Globals& gl = g();
    // Both are placed by the current view, so their ids are returned for the camera to hold them
    // fixed while it scrolls.
    return {world().create<race_input>(gl.view_x, gl.view_y, 20)->id(),
            world().create<race_btn_horn>(gl.view_x + 120, gl.view_y2 - 70, -20)->id()};
}

void race_control::arm_hints() {
    // Without birds the horn has nothing to do, so its hint is not armed. It comes after 5 seconds
    // while horn_tutor_help is set, otherwise after 30; a honk clears that flag and this alarm.
    if (!birds.empty()) {
        horn_help_showed = false;
        set_alarm(11, seconds(horn_tutor_help ? 5 : 30));
    }
    // The setting is a number used as a flag, off when absent. When it is on, alarm 10 waits 4
    // seconds; otherwise event 14 runs at once.
    if (g().setting.number("race_tutor_help", 0) > 0.5)
        set_alarm(10, seconds(4));
    else
        on_user_event(14);
}

}  // namespace lt
