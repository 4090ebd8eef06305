/*
 * Moves the character over a finished word as a small state machine. User event 0 gathers the
 * letters and starts the first jump; after that each path end starts the next hop, until the last
 * one leads to a cloud. Animation ends run separately: they choose idle scenes and chain the
 * landing into "idle9", whose end sends user event 3 to the controller. `state` tells both kinds
 * of callback which part of the trip is under way.
 */
#include "infinite_games/assemble/assemble_character.h"

#include <algorithm>
#include <cmath>

#include "curriculum/ui/disposable_animation.h"
#include "curriculum/ui/path_setup.h"
#include "infinite_games/assemble/assemble_assets.h"
#include "infinite_games/assemble/assemble_cloud.h"
#include "infinite_games/assemble/assemble_control.h"
#include "infinite_games/assemble/assemble_letter.h"
#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"
#include "shell/logging.h"
#include "shell/sound/snd.h"

namespace lt {

namespace {

constexpr double character_scale = 0.5, stars_scale = 0.75;
constexpr double jump_boost = 1.2;  // the jumps off and onto a cloud are this much faster
constexpr double arc_height = 60;   // each hop passes this far above its target
constexpr double first_lift = 45;   // the first letter is landed on this far above its centre
constexpr double odd_lift = 20, even_lift = 40;
constexpr double mix_time = 0.2;
constexpr long extra_idle_odds = 8;  // of 0..9: an extra idle scene after "idle1" on 8 or 9

const char* const hop = "action_jump_side";
const char* const take_off = "action_jump_platformer";
const char* const rising = "idle_fly_platformer";
const char* const falling = "idle_fly_platformer2";
const char* const landing = "idle_fall_platformer";
const char* const extra_idles[] = {"idle2", "idle3", "idle5", "idle6", "idle7", "idle8", "idle10"};

}  // namespace

void assemble_character::on_create() {
    image_xscale = image_yscale = character_scale;
    set_sprite(load_assemble_character());
    if (SkeletonInstance* s = skeleton()) {
        s->set_mix(hop, falling, mix_time);
        s->set_mix(rising, hop, mix_time);
    }
    play("idle1", true);
}

void assemble_character::play(const std::string& animation, bool loop) {
    if (SkeletonInstance* s = skeleton()) s->set_animation(animation, loop);
}

std::string assemble_character::animation() const {
    const SkeletonInstance* s = skeleton();
    return s ? s->animation() : std::string();
}

void assemble_character::on_user_event(int n) {
    if (n == 0) hop_over_word();
    // Ignored while a path is running, since a second hop started in mid-air would count a letter
    // that was not reached.
    if (n == 1 && !on_path()) next_hop();
}

// The path has two points: halfway across at `top_y`, then the target. From x 135 to 335 the top
// lies at x 235.
void assemble_character::hop_to(double tx, double ty, double top_y, double speed) {
    path_setup_and_start(*this, path_, speed, {(x + tx) / 2, top_y, tx, ty});
}

void assemble_character::hop_over_word() {
    hop_counter = 0;
    std::vector<assemble_letter*> word;
    for (assemble_letter* l : world().all<assemble_letter>())
        if (!l->fade) word.push_back(l);
    std::stable_sort(word.begin(), word.end(),
                     [](const assemble_letter* a, const assemble_letter* b) {
                         return a->position < b->position;
                     });
    letters.clear();
    // Ids are kept rather than pointers, because the letters are looked up again over many later
    // steps.
    for (const assemble_letter* l : word) letters.push_back(l->id());
    if (word.empty()) return;
    state = State::jump_from_cloud;
    play(take_off, false);
    // y grows downwards, so subtracting lifts: for a letter at y 340 the landing is at 295 and the
    // top of the arc at 235.
    const double ty = word.front()->y - first_lift;
    hop_to(word.front()->x, ty, ty - arc_height, hop_speed * jump_boost);
}

void assemble_character::next_hop() {
    // Counted up first, so `hop_counter - 1` is the letter just reached and `hop_counter` the one
    // after it. With three letters, calls 1 and 2 hop on, call 3 heads for the cloud, and later
    // calls do nothing.
    ++hop_counter;
    const int count = static_cast<int>(letters.size());
    if (hop_counter <= count) {
        auto* reached =
            world().get<assemble_letter>(letters[static_cast<std::size_t>(hop_counter - 1)]);
        if (reached && reached->skeleton()) reached->skeleton()->set_animation("action", false);
        auto* stars = world().create<disposable_animation>(x, y, depth + 1);
        stars->image_xscale = stars->image_yscale = stars_scale;
        stars->sprite = load_assemble_stars();
        stars->anim_names = {"action"};
        world().perform(stars, Event::user(0));
        snd("na_cloud_2");
    }
    if (hop_counter < count) {
        const auto* next =
            world().get<assemble_letter>(letters[static_cast<std::size_t>(hop_counter)]);
        if (!next) return;
        // Landing heights alternate: 20 above the second letter's centre, 40 above the third's, 20
        // again above the fourth's.
        const double ty = next->y - (hop_counter % 2 ? odd_lift : even_lift);
        // Played only when it is not running yet, so the loop is not restarted at each letter.
        if (animation() != hop) play(hop, true);
        hop_to(next->x, ty, ty - arc_height, hop_speed);
    } else if (hop_counter == count) {
        // Takes the nearest cloud to the right that is not fading; the one it jumped from lies to
        // the left.
        const assemble_cloud* cloud = nullptr;
        for (const assemble_cloud* c : world().all<assemble_cloud>())
            if (!c->fade && c->x > x && (!cloud || c->x < cloud->x)) cloud = c;
        if (!cloud) {
            logging(log_error, "assemble_character: no cloud to land on");
            return;
        }
        state = State::jump_onto_cloud;
        play(falling, true);
        // The top of this arc is measured from the present height, not from the cloud: starting at
        // y 300 it is 240.
        hop_to(cloud->x, start_y, y - arc_height, hop_speed * jump_boost);
    }
}

void assemble_character::on_path_end() {
    switch (state) {
        case State::jump_from_cloud:
            // State and animation are set before next_hop, which may replace both: with a single
            // letter it goes straight on to jump_onto_cloud, and setting them afterwards would
            // undo that.
            state = State::jump_over_letters;
            play(hop, true);
            next_hop();
            break;
        case State::jump_over_letters:
            next_hop();
            break;
        case State::jump_onto_cloud:
            state = State::idle;
            play(landing, false);
            break;
        case State::idle:
            break;
    }
}

void assemble_character::on_animation_end() {
    const std::string a = animation();
    if (a == "idle1") {
        if (engine().random().irandom(9) < extra_idle_odds) return;
        // A shuffled bag plays each extra scene once before any comes again within that round; it
        // is refilled only when empty.
        if (idle_bag.empty()) {
            idle_bag.assign(std::begin(extra_idles), std::end(extra_idles));
            engine().random().shuffle(idle_bag);
        }
        const std::string next = idle_bag.back();
        idle_bag.pop_back();
        play(next, false);
    } else if (std::find(std::begin(extra_idles), std::end(extra_idles), a) !=
               std::end(extra_idles)) {
        play("idle1", true);
    } else if (a == take_off) {
        if (state == State::jump_from_cloud) play(rising, true);
        if (state == State::jump_onto_cloud) play(falling, true);
    } else if (a == landing) {
        play("idle9", false);
    } else if (a == "idle9") {
        play("idle1", true);
        if (assemble_control* ctl = assemble_ctl()) world().perform(ctl, Event::user(3));
    }
}

}  // namespace lt
