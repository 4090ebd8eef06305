/*
 * Runs a round as a chain of user events on the controller. start_round builds the scene and calls
 * next_attempt, which lays a pattern or the ground letter; counting a letter leads to the next
 * attempt or, after the last one, to the finish run, the door, the transition and end_round. New
 * objects are placed from the camera's right edge in cam_pos, which on_step refreshes before it
 * recycles the background and removes what has scrolled off. The tutorial flag diverts
 * next_attempt to a single item platform until end_tutorial clears it.
 */
#include "letter_games/platformer/platformer_control.h"

#include <string>
#include <utility>

#include "curriculum/letter_round.h"
#include "curriculum/use_counts.h"
#include "curriculum/words.h"
#include "letter_games/platformer/platformer_assets.h"
#include "letter_games/platformer/platformer_character.h"
#include "letter_games/platformer/platformer_dev_keys.h"
#include "letter_games/platformer/platformer_input.h"
#include "letter_games/platformer/platformer_item.h"
#include "letter_games/platformer/platformer_platform.h"
#include "letter_games/props/platformer_letter.h"
#include "letter_games/props/toilet.h"
#include "platform/runtime/engine.h"
#include "services/ads/show_inter.h"
#include "services/analytics/game_events.h"
#include "shell/globals.h"
#include "shell/sound/fsnd.h"
#include "shell/sound/snd.h"
#include "shell/sound/voice_queue.h"
#include "shell/transitions/zastavka.h"
#include "shell/view/camera_control.h"
#include "shell/view/g_background.h"

namespace lt {

namespace {

constexpr double ground_from_bottom = 87;  // the ground line above the visible area's bottom
constexpr double floor_height = 130;
constexpr double tutorial_platform_x = 228;  // beyond the camera's right edge
constexpr double ground_letter_x = 200;
constexpr double ground_letter_reach = 130;
constexpr double toilet_x = 500, toilet_above_ground = 30, toilet_scale = 0.75;
constexpr double cabin_stop = 150;  // the view's centre stops this far left of the cabin
constexpr double toilet_cull = 300;
constexpr int depth_letter = -1, depth_platform = 3;

// One above the count, because the pick is reported before stage rises: the first letter goes out
// as number 1.
int stage_of_pick() {
    const platformer_control* c = platformer_ctl();
    return c ? c->stage + 1 : 1;
}

// Sent when the runner picks a letter, before the controller counts it.
void report_letter_pick(const platformer_letter& l) {
    // The endless game adds the floor counted from 1, so a ground letter, made with floor -1, is
    // reported as platform_0.
    const std::string number = "3_letter_number_" + std::to_string(stage_of_pick());
    if (is_endless_platformer())
        send_jumps_event({number, "platform_" + std::to_string(l.my_floor + 1)});
    else
        send_jumps_event({number});
}

}  // namespace

platformer_control* platformer_ctl() {
    return engine().world().first<platformer_control>();
}

bool is_endless_platformer() {
    const platformer_control* c = platformer_ctl();
    return c && c->infinite;
}

void send_jumps_event(const std::vector<std::string>& values) {
    std::vector<std::string> args{"jumps"};
    // The prefix goes in front of "jumps", giving for a letter A: letter_A, jumps, 1_enter. The
    // endless game, or a call with no controller, sends jumps, 1_enter.
    if (const platformer_control* c = platformer_ctl(); c && !c->infinite)
        args.insert(args.begin(), "letter_" + c->current_letter);
    args.insert(args.end(), values.begin(), values.end());
    ez_send_event(args);
}

// The ground line, the floor lines and cam_pos must be set before start_round, which already
// places objects by them.
void platformer_control::on_create() {
    ss_start();
    Globals& gl = g();
    // Reading the flag also clears it, so a later visit is endless only if the flag is set again.
    infinite = std::exchange(gl.infinite_game, false);
    tutorial = gl.setting.number("tutor_platformer", 0) > 0.5;
    current_letter = gl.current_letter;
    char_y = gl.view_y2 - ground_from_bottom;
    // Floor 0 is the lowest: the lines lie 130, 260 and 390 above the ground, y growing downwards.
    for (int i = 0; i < 3; ++i) platform_y[static_cast<std::size_t>(i)] = char_y - floor_height * (i + 1);
    reset_cam_pos();
    background_image = load_platformer_background();
    auto* input = world().create<platformer_input>(gl.view_x, gl.view_y, -10);
    input->mt_enable = !tutorial;
    input_layer = input->id();
    start_round();
}

// Stands in for the camera's values until on_step can copy them, so that the first layout has a
// right edge to measure from.
void platformer_control::reset_cam_pos() {
    const Globals& gl = g();
    cam_pos = {gl.view_x + gl.game_width / 2, gl.view_y + gl.game_height / 2, gl.game_width};
}

void platformer_control::on_user_event(int n) {
    switch (n) {
        case ev_round_start:
            start_round();
            break;
        case ev_next_attempt:
            next_attempt();
            break;
        case ev_ground_letter:
            ground_letter();
            break;
        case ev_letter_counted:
            count_letter();
            break;
        case ev_finish_run:
            finish_run();
            break;
        case ev_door_closed:
            // The transition is given ev_round_end to send back, so end_round does not run
            // straight from the door.
            create_zastavka(id(), ev_round_end);
            break;
        case ev_round_end:
            end_round();
            break;
        case ev_item_counted:
            count_item();
            break;
        default:
            break;
    }
}

void platformer_control::start_round() {
    const Globals& gl = g();
    if (infinite) {
        current_letter = get_unused_letter(false);
        // The first endless round starts without this line; end_round raises iteration before it
        // starts the next one.
        if (iteration > 0) snd_lfplay("g_platformer_7");
    } else {
        current_letter = gl.current_letter;
        snd_lfplay("g_platformer_1");
    }
    send_jumps_event({"1_enter"});
    // A list that is still filled is kept, so a new letter's words load only once the old list has
    // been emptied.
    if (item_list.empty())
        for (const std::string& word : get_words_for_letter(current_letter))
            item_list.push_back({word, load_platformer_item(word)});
    letter_image = load_platformer_letter(current_letter);

    const Sprite* tile = engine().gfx().sprites().get(background_image);
    const double tile_w = tile ? tile->width : gl.game_width;
    // The tiles stand side by side and are listed from left to right, the order wrap_background
    // relies on. Without a sprite the view's width serves as the spacing.
    for (int i = 0; i < 2; ++i) {
        auto* b = world().create<g_background>(gl.view_x + tile_w * i, gl.view_y2, 20);
        b->set_sprite(background_image);
        background_list.push_back(b->id());
    }
    auto* runner = world().create<platformer_character>(runner_x, char_y, 0);
    runner->tutorial_check = tutorial;
    make_plate();
    make_camera();
    next_attempt();
}

void platformer_control::next_attempt() {
    // One check per attempt is enough, as a layout uses at most one item. The bag stays empty if
    // the letter has no words.
    if (item_bag.empty()) {
        item_bag = item_list;
        engine().random().shuffle(item_bag);
    }
    // Returns before the count rises, so the demonstration does not use up one of the letter's
    // patterns; end_tutorial calls this method again.
    if (tutorial) {
        lay_out_tutorial();
        return;
    }
    // Attempts 1 and 2 lay patterns; attempt 3 exceeds the limit and puts the letter on the
    // ground. count_letter sets the count back to 0.
    ++letter_pick_attempts;
    if (letter_pick_attempts <= max_letter_pick_attempts) {
        // Drawing from a shuffled bag of indices lays every pattern once before one can come up
        // again after a refill.
        if (pattern_bag.empty()) {
            for (int i = 0; i < static_cast<int>(platform_patterns().size()); ++i)
                pattern_bag.push_back(i);
            engine().random().shuffle(pattern_bag);
        }
        const int pattern = pattern_bag.front();
        pattern_bag.erase(pattern_bag.begin());
        lay_out_pattern(platform_patterns()[static_cast<std::size_t>(pattern)]);
    }
    if (letter_pick_attempts > max_letter_pick_attempts) ground_letter();
}

void platformer_control::lay_out_tutorial() {
    auto* p = world().create<platformer_platform>(camera_right() + tutorial_platform_x,
                                                  platform_y[0], depth_platform);
    p->slot = PlatformSlot::Item;
    p->my_floor = 0;
    make_item(p->x, p->y + item_offset, 0);
}

void platformer_control::lay_out_pattern(const PlatformPattern& pattern) {
    // All rows measure from this one edge, which keeps their spacing: with the edge at 1000,
    // offsets 153 and 427.5 give platforms at 1153 and 1427.5.
    const double right = camera_right();
    for (const PlatformRow& row : pattern) {
        auto* p = world().create<platformer_platform>(
            right + row.x_offset, platform_y[static_cast<std::size_t>(row.floor)], depth_platform);
        p->my_floor = row.floor;
        p->slot = row.slot;
        p->image_xscale = p->image_yscale = row.scale;
        if (row.slot == PlatformSlot::Letter) make_letter(p->x, p->y + item_offset, row.floor);
        if (row.slot == PlatformSlot::Item) make_item(p->x, p->y + item_offset, row.floor);
    }
}

EntityId platformer_control::make_letter(double lx, double ly, int floor) {
    auto* l = world().create<platformer_letter>(lx, ly, depth_letter);
    l->my_letter = current_letter;
    l->my_pos = stage;
    l->my_sprite = letter_image;
    l->my_floor = floor;
    l->pick_report = report_letter_pick;
    // Sent after the fields are filled, so the handler finds them set. my_pos is the number of
    // letters collected so far, 0 for the first.
    world().perform(l, Event::user(0));
    return l->id();
}

void platformer_control::make_item(double ix, double iy, int floor) {
    // With no picture to show, the platform simply stays bare.
    if (item_bag.empty()) return;
    const Item item = item_bag.front();
    item_bag.erase(item_bag.begin());
    auto* it = world().create<platformer_item>(ix, iy, depth_letter);
    it->name = item.word;
    it->image = item.image;
    it->my_floor = floor;
    // The item takes its sprite from image in this event, so image must be set first.
    world().perform(it, Event::user(0));
}

void platformer_control::ground_letter() {
    // Cleared before the new letter is made, so the change reaches only the letters already
    // standing.
    for (platformer_letter* l : world().all<platformer_letter>()) l->check_pick_fail = false;
    const EntityId id = make_letter(camera_right() + ground_letter_x, char_y + item_offset, -1);
    if (auto* l = world().get<platformer_letter>(id)) l->pick_distance = ground_letter_reach;
}

void platformer_control::count_letter() {
    ++stage;
    // The next letter starts with its full number of patterns again.
    letter_pick_attempts = 0;
    // With three stages, the first two letters lead to another attempt and the third to the
    // finish. The follow-up event is handed to the voice call instead of being run here.
    if (stage < max_stages) {
        snd_lfplay("gc_en_" + current_letter, id(), ev_next_attempt, 0);
        return;
    }
    if (infinite) decrease_letter_priority(current_letter, false);
    snd_qlfplay(id(), ev_finish_run, {"gc_en_" + current_letter, "g_platformer_8"});
}

void platformer_control::finish_run() {
    auto* t = world().create<toilet>(camera_right() + toilet_x, char_y - toilet_above_ground, 1);
    t->scale = toilet_scale;
    t->image_speed = 2;
    world().perform(t, Event::user(0));
    if (camera_control* cam = world().first<camera_control>()) {
        cam->smooth_kef = 0.1;
        cam->max_speed = 50;
        cam->current_speed = 10;
        // Half the width turns the wanted centre into a right edge: with the cabin at 2000 and a
        // width of 1280 the border is 2490, so the centre stops at 1850.
        cam->right_border = t->x - cabin_stop + cam->current_width / 2;
    }
    if (platformer_character* r = platformer_runner()) {
        r->wc_run = true;
        r->can_jump = false;
    }
}

void platformer_control::end_round() {
    ++iteration;
    ss_stop();
    // Leaving the room reports the letter round's exit in on_room_end. The endless game stays in
    // the room, so it reports each finished round below.
    if (!infinite) {
        next_game();
        return;
    }
    send_jumps_event({"100_exit_success"});
    send_jumps_event({"102_exit"});
    // The old scene must go before start_round, which creates a new runner and new background
    // tiles.
    clear_scene();
    show_inter(false);
    ss_start();
    start_round();
}

void platformer_control::count_item() {
    if (tutorial) end_tutorial(true);
}

void platformer_control::end_tutorial(bool done) {
    // Cleared before next_attempt, which would otherwise lay the tutorial platform again.
    tutorial = false;
    if (platformer_character* r = platformer_runner()) r->tutorial_check = false;
    if (auto* input = world().get<platformer_input>(input_layer)) input->mt_enable = true;
    // After a miss the setting stays as it was, so the demonstration is due again on the next
    // visit, though touch input is enabled either way.
    if (done) {
        g().setting.set("tutor_platformer", 0);
        g().setting.save();
    }
    next_attempt();
}

void platformer_control::on_step() {
    // Copied first so that the wrap and the cull below use this step's edges. Without a camera the
    // last values stay.
    if (const camera_control* cam = world().first<camera_control>())
        cam_pos = {cam->x, cam->y, cam->current_width};
    wrap_background();
    cull();
}

void platformer_control::wrap_background() {
    if (background_list.empty()) return;
    Entity* first = world().get(background_list.front());
    if (!first || first->bbox().right >= camera_left()) return;
    // Two widths carry the tile past its neighbour: with tiles 1000 wide at 0 and 1000, the first
    // moves to 2000 and becomes the last in the list.
    first->x += 2 * first->sprite_width();
    background_list.erase(background_list.begin());
    background_list.push_back(first->id());
}

void platformer_control::cull() {
    const double left = camera_left();
    for (platformer_platform* p : world().all<platformer_platform>())
        if (p->bbox().right < left) p->destroy();
    // Collected letters are left alone even beyond the left edge.
    for (platformer_letter* l : world().all<platformer_letter>())
        if (!l->collected && l->bbox().right < left) l->destroy();
    for (platformer_item* it : world().all<platformer_item>()) {
        if (it->bbox().right >= left) continue;
        // An item that scrolls off makes the runner show its hint at the next item platform.
        if (platformer_character* r = platformer_runner()) r->show_hint = true;
        it->destroy();
        // A demonstration that missed its platform ends the tutorial all the same.
        if (tutorial) end_tutorial(false);
    }
    // Measured from the cabin's x with a margin, not its box: with the left edge at 1000 it goes
    // once x is below 700.
    for (toilet* t : world().all<toilet>())
        if (t->x + toilet_cull < left) t->destroy();
}

void platformer_control::on_draw() {
    if (!g().is_debug_mode) return;
    Gfx& gfx = engine().gfx();
    for (double line : platform_y)
        gfx.draw_line(camera_left(), line, camera_right(), line, 2, c_red, 1);
}

void platformer_control::on_key_press(int key) {
    // An unset std::function tests false, so keys are ignored where no tool is installed.
    if (const auto& tool = engine().service<PlatformerDevKeys>().on_key) tool(*this, key);
}

void platformer_control::on_room_end() {
    // The endless game has no final round, so leaving it always counts as a failed exit; a letter
    // round fails only when the menu is next.
    const bool left_early = infinite || g().room_next_ == "rm_menu";
    send_jumps_event({left_early ? "101_exit_fail" : "100_exit_success"});
    send_jumps_event({"102_exit"});
}

// Also stops the sound when the room is left in the middle of a round, before end_round could.
void platformer_control::on_destroy() {
    ss_stop();
    item_list.clear();
    item_bag.clear();
    background_list.clear();
}

}  // namespace lt
