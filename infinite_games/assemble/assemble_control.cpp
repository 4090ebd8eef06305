/*
 * Runs the word loop of the assemble game. start_word lays out the slots and the next cloud, an
 * alarm scatters the letters, and user events then carry the round on: letters counted, character
 * hopping, view panning, next word. The world is not reset between words; everything new is placed
 * `pan * stage` further right, so `stage` must go up exactly once per word. `tutorial` locks the
 * letters until the demonstration ends, and the pending and reported flags keep analytics events
 * from being sent twice.
 */
#include "infinite_games/assemble/assemble_control.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "curriculum/ui/help_hand.h"
#include "curriculum/use_counts.h"
#include "infinite_games/assemble/assemble_assets.h"
#include "infinite_games/assemble/assemble_character.h"
#include "infinite_games/assemble/assemble_cloud.h"
#include "infinite_games/assemble/assemble_letter.h"
#include "infinite_games/assemble/assemble_letter_empty.h"
#include "infinite_games/assemble/slot_widths.h"
#include "platform/runtime/engine.h"
#include "services/ads/show_inter.h"
#include "services/analytics/game_events.h"
#include "shell/globals.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/sound/fsnd.h"
#include "shell/sound/snd.h"
#include "shell/view/camera_control.h"
#include "shell/view/g_background.h"

namespace lt {

namespace {

struct Spot {
    double x, y;
};

constexpr Spot cloud_spot = {135, 390}, next_cloud_spot = {875, 390};
constexpr double character_y = 365;
constexpr double word_y = 340;
constexpr Spot scatter_spots[] = {{277, 147}, {487, 170}, {710, 192}, {924, 255},
                                  {201, 508}, {417, 485}, {603, 470}, {817, 505}};
constexpr int shortest_word = 2, longest_word = 5;
constexpr double background_depth = 20, cloud_depth = 1, next_cloud_depth = 6;
constexpr double slot_depth = 5, letter_depth = 4;
constexpr long max_tilt = 20;
constexpr int praise_delay = 10;

const char* const group = "word_clouds";

}  // namespace

assemble_control* assemble_ctl() {
    return engine().world().first<assemble_control>();
}

void assemble_control::on_create() {
    ss_start();
    snd_lfplay("g_clouds_1");
    const Globals& gl = g();
    tutorial = gl.setting.number("tutor_assemble", 0) > 0.5;
    camera = set_custom_camera(512, 288, 1, gl.view_x, gl.view_x2, gl.view_y, gl.view_y2)->id();
    const SpriteId sky = load_assemble_background();
    for (int i = 0; i < 2; ++i) {
        auto* tile = world().create<g_background>(512, 288, background_depth);
        tile->set_sprite(sky);
        // The second tile starts one width to the right, so the two join without a gap.
        tile->x += i * tile->sprite_width();
        background.push_back(tile->id());
    }
    auto* first = world().create<assemble_cloud>(cloud_spot.x, cloud_spot.y, cloud_depth);
    // Clouds are created transparent; this one has to be visible from the start.
    first->image_alpha = 1;
    world().perform(first, Event::user(0));
    clouds.push_back(first->id());
    character = world().create<assemble_character>(cloud_spot.x, character_y, 0)->id();
    on_user_event(0);
}

// Other objects drive the round through these numbers: the character sends 3 after its landing
// scenes, and the camera is given 4 as its callback in pan_on.
void assemble_control::on_user_event(int n) {
    switch (n) {
        case 0:
            start_word();
            break;
        case 1:
            count_letter();
            break;
        case 2:
            start_hops();
            break;
        case 3:
            pan_on();
            break;
        case 4:
            next_word();
            break;
        case 5:
            end_demonstration();
            break;
        default:
            break;
    }
}

void assemble_control::on_alarm(int n) {
    if (n == 1) scatter();
    if (n == 2) demonstrate();
    if (n == 10) hint();
}

void assemble_control::arm_hint() {
    set_alarm(10, seconds(g().help_timer));
}

// Slots are as wide as their letters, and the row is centred in the view. With padded widths 100
// and 60 the total is 160, the centres 50 and 130 and, at stage 0, the left edge 432, which puts
// the slots at x 482 and 562.
void assemble_control::start_word() {
    current_word = get_unused_word(shortest_word, longest_word);
    letters_placed = 0;
    exit_reported = false;
    const double offset = pan * stage;
    std::vector<double> centres;
    double total = 0;
    for (char c : current_word) {
        const double width = assemble_letter_width(c) + assemble_slot_padding;
        centres.push_back(total + width / 2);
        total += width;
    }
    const double left = 512 + offset - total / 2;
    for (std::size_t i = 0; i < current_word.size(); ++i) {
        auto* slot = world().create<assemble_letter_empty>(left + centres[i], word_y, slot_depth);
        slot->position = static_cast<int>(i);
        slot->my_letter = current_word[i];
        slot->set_sprite(load_assemble_empty_letter(current_word[i]));
        // Remembered so that pan_on can delete the pictures once the word is done.
        slot_images.push_back(slot->sprite());
    }
    set_alarm(1, seconds(1));
    auto* cloud = world().create<assemble_cloud>(next_cloud_spot.x + offset, next_cloud_spot.y,
                                                 next_cloud_depth);
    // Pictures alternate: the first cloud has 0, the one made at stage 0 has 1, and at stage 1 it
    // is 0 again.
    cloud->number = (stage + 1) % 2;
    world().perform(cloud, Event::user(0));
    // New clouds go to the back, so the front is the oldest, which pan_on fades.
    clouds.push_back(cloud->id());
    arm_hint();
    ez_send_event(group, "1_enter");
    start_report_pending = true;
}

void assemble_control::scatter() {
    std::vector<Spot> spots(std::begin(scatter_spots), std::end(scatter_spots));
    Random& random = engine().random();
    // Shuffling the spots and taking one for each letter keeps two letters from sharing a place.
    random.shuffle(spots);
    const double offset = pan * stage;
    for (std::size_t i = 0; i < current_word.size() && i < spots.size(); ++i) {
        auto* letter =
            world().create<assemble_letter>(spots[i].x + offset, spots[i].y, letter_depth);
        letter->my_letter = current_word[i];
        letter->image_angle = static_cast<double>(random.irandom_range(-max_tilt, max_tilt));
        world().perform(letter, Event::user(0));
    }
    if (!tutorial) return;
    // Letters stay locked until end_demonstration, so the player cannot move them before the
    // demonstration, which starts a second later.
    for (assemble_letter* l : world().all<assemble_letter>()) l->mt_enable = false;
    set_alarm(2, seconds(1));
    help_stop(id());
}

// Picks the free slot with the lowest position and the nearest loose letter that fits it. The
// distance matters when a word repeats a letter, as both o's of "book" fit either o slot. Use the
// results only when it returns true: on false `slot` may be set while `letter` is null, or
// `letter` may be untouched.
bool assemble_control::target(assemble_letter*& letter, assemble_letter_empty*& slot) const {
    slot = nullptr;
    for (assemble_letter_empty* s : world().all<assemble_letter_empty>())
        if (!s->occupied && !s->fade && (!slot || s->position < slot->position)) slot = s;
    if (!slot) return false;
    letter = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (assemble_letter* l : world().all<assemble_letter>()) {
        if (l->hit || l->fade || l->my_letter != slot->my_letter) continue;
        const double d = std::hypot(l->x - slot->x, l->y - slot->y);
        if (d < best) {
            best = d;
            letter = l;
        }
    }
    return letter != nullptr;
}

void assemble_control::demonstrate() {
    assemble_letter* letter = nullptr;
    assemble_letter_empty* slot = nullptr;
    if (!target(letter, slot)) {
        // With nothing to show, the demonstration ends at once; otherwise the letters would stay
        // locked.
        end_demonstration();
        return;
    }
    show_help({letter->x, letter->y, slot->x, slot->y}, "drag", assemble_control::static_type(), 5,
              letter->id());
    ez_send_event(group, "0_hint");
}

void assemble_control::end_demonstration() {
    for (assemble_letter* l : world().all<assemble_letter>())
        if (!l->hit) l->mt_enable = true;
    // Only this run's flag is cleared here. The saved setting is cleared in start_hops, so leaving
    // before the first word is complete brings the tutorial back next time.
    tutorial = false;
    arm_hint();
}

void assemble_control::hint() {
    assemble_letter* letter = nullptr;
    assemble_letter_empty* slot = nullptr;
    if (target(letter, slot)) {
        show_help({letter->x, letter->y, slot->x, slot->y}, "drag");
        snd_lfplay("g_clouds_2");
        ez_send_event(group, "0_hint");
    }
    // Armed again even when nothing was shown, so hints keep coming while the player is idle.
    arm_hint();
}

void assemble_control::count_letter() {
    ++letters_placed;
    // Equality, not "at least", so the praise and the finish event come once per word. Event 2,
    // passed along here, is the one that starts the hops.
    if (letters_placed == static_cast<int>(current_word.size())) {
        randomInsp(id(), 2, praise_delay);
        ez_send_event(group, "6_finish");
    }
    // The start is reported with the first letter counted outside the tutorial, then not again
    // until start_word sets the flag.
    if (start_report_pending && !tutorial) {
        start_report_pending = false;
        ez_send_event(group, "2_start");
    }
}

void assemble_control::start_hops() {
    world().perform_user(character, 0);
    SavedMap& setting = g().setting;
    if (setting.number("tutor_assemble", 0) > 0.5) {
        setting.set("tutor_assemble", 0);
        setting.save();
    }
    snd_lfplay("g_word_" + current_word);
}

void assemble_control::pan_on() {
    // Raised before anything of the next word is made, since start_word and scatter take their
    // offset from it.
    ++stage;
    // Marking the old word also hides it from the code: target and the character's hop both skip
    // fading objects.
    for (assemble_letter* l : world().all<assemble_letter>()) l->fade = true;
    for (assemble_letter_empty* s : world().all<assemble_letter_empty>()) s->fade = true;
    if (!clouds.empty()) {
        if (auto* oldest = world().get<assemble_cloud>(clouds.front())) oldest->fade = true;
        clouds.erase(clouds.begin());
    }
    for (SpriteId s : slot_images) sprite_safe_delete(s);
    slot_images.clear();
    if (auto* cam = world().get<camera_control>(camera)) {
        cam->target_x += pan;
        // The right border moves along with the target, one game width beyond it.
        cam->right_border = cam->target_x + g().game_width;
        cam->callback_obj = id();
        cam->callback_event = 4;
    }
    // `stage` equals the number of finished words here and is at least 1, so the first word does
    // not trigger this unless `inter_every` is 1.
    if (stage % inter_every == 0) show_inter(true);
}

void assemble_control::next_word() {
    // The exit of the finished word is reported before start_word resets the counters and the
    // reported flag.
    ez_send_event(group, "100_exit_success");
    ez_send_event(group, "102_exit");
    exit_reported = true;
    start_word();
}

void assemble_control::on_step() {
    const auto* cam = world().get<camera_control>(camera);
    if (!cam || background.size() < 2) return;
    auto* first = world().get<g_background>(background.front());
    if (!first) return;
    const double w = first->sprite_width();
    // Once the front tile's right edge is left of the view, it jumps over the other one. With
    // width 1024 and tiles at 512 and 1536, a view edge at 1030 sends the first to 2560. The
    // rotation keeps the leftmost tile at the front, which the next check relies on.
    if (first->x + w / 2 < cam->x - cam->current_width / 2) {
        first->x += 2 * w;
        std::rotate(background.begin(), background.begin() + 1, background.end());
    }
}

void assemble_control::on_room_end() {
    // The room is only kept aside while an interstitial shows: the game goes on after it.
    if (world().room_persistent()) return;
    ss_stop();
    if (exit_reported) return;
    // Leaving after the last letter is placed counts as a success, even if the hops or the pan
    // have not ended: 3 of 3 is a success, 2 of 3 a fail.
    const bool finished = letters_placed >= static_cast<int>(current_word.size());
    ez_send_event(group, finished ? "100_exit_success" : "101_exit_fail");
    ez_send_event(group, "102_exit");
    exit_reported = true;
}

}  // namespace lt
