// The character in the race: riding a red kick scooter, seen from the side facing right. It stands
// on the deck, kicks along under the throttle, crouches into a boost, rides round the loop, hops
// off the ramps and cheers past the finish. The scooter's parts are slots of its own that only
// these animations show; its wheels touch the ground at the skeleton's origin.

#include <cmath>

#include "tools/asset_gen/character_rig.h"

namespace lt::assets::character {

namespace {

using namespace palette;

const Rgb scooter_red = rgb(0xff4f5a), scooter_dark = rgb(0xb3262f);
const Rgb tyre = rgb(0x2b2f45), hub = rgb(0xd8dde8);

// The rider stands this high on the deck above the wheels' contact with the ground.
constexpr double deck_top = 36;
// The loop as the rider rides it (room units at the rider's half scale, so twice in skeleton
// units): it comes on flat, goes round a circle of this radius with the entry and exit this far
// apart, and catches up with its entity, which moves 6 room units per animation frame.
constexpr double loop_radius = 110, loop_spread = 30, room_per_frame = 6;
constexpr double loop_in = 10, loop_out = 46, loop_end = 60;
constexpr double rider_scale = 0.5;

void ink_stroke(cairo_t* cr, double w) {
    cairo_set_line_width(cr, w);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    set_color(cr, ink);
    cairo_stroke(cr);
}

void wheel(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    set_color(cr, tyre);
    cairo_fill_preserve(cr);
    ink_stroke(cr, 3);
    cairo_arc(cr, cx, cy, r * 0.45, 0, 2 * M_PI);
    set_color(cr, hub);
    cairo_fill(cr);
    cairo_arc(cr, cx - r * 0.15, cy - r * 0.15, r * 0.15, 0, 2 * M_PI);
    set_color(cr, white);
    cairo_fill(cr);
}

// The deck with its two wheels: 200 x 52, the wheels' bottoms on the lower edge.
void draw_deck(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height(), r = 17;
    rounded_rect(cr, 22, h - r - 22, w - 44, 14, 7);
    vertical_gradient(cr, h - r - 22, h - r - 8, lighten(scooter_red, 0.25), scooter_dark);
    cairo_fill_preserve(cr);
    ink_stroke(cr, 3);
    wheel(cr, r + 3, h - r - 2, r);
    wheel(cr, w - r - 3, h - r - 2, r);
}

// The stem and handlebar: 40 x 170, the grip at the top.
void draw_bar(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    cairo_move_to(cr, w / 2, h - 4);
    cairo_line_to(cr, w / 2 - 4, 18);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 13);
    set_color(cr, ink);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 8);
    set_color(cr, scooter_red);
    cairo_stroke(cr);
    rounded_rect(cr, 4, 8, w - 8, 16, 8);
    set_color(cr, rgb(0x3a3f5c));
    cairo_fill_preserve(cr);
    ink_stroke(cr, 2.5);
    cairo_arc(cr, w / 2 - 3, 16, 3, 0, 2 * M_PI);
    set_color(cr, yellow);
    cairo_fill(cr);
}

// Keys of every part the race's side view uses, held for `len` frames.
Anim riding(const std::string& name, double len, const std::string& face = "face_right") {
    Anim a(name);
    a.view(View::Right, face)
        .show("scooter_deck", {{0, "scooter_deck"}})
        .show("scooter_bar", {{0, "scooter_bar"}})
        .move("arm_r", {{0, -55, 0}, {len, -55, 0}})
        .move("foot_l", {{0, 12, 0}, {len, 12, 0}})
        .move("foot_r", {{0, -22, 0}, {len, -22, 0}})
        .rotate("ant_l", {{0, 10}, {len / 2, 16}, {len, 10}})
        .rotate("ant_r", {{0, 10}, {len / 2, 4}, {len, 10}});
    return a;
}

// The near arm reaching to the grip.
constexpr double grip = 92;

}  // namespace

std::vector<AnimationSpec> race_animations() {
    std::vector<AnimationSpec> out;
    const double lift = deck_top;

    out.push_back(riding("idle_stand", 40)
                      .move("main", {{0, 0, lift}, {40, 0, lift}})
                      .scale("body", {{0, 1, 1}, {20, 1.03, 0.97}, {40, 1, 1}})
                      .rotate("arm_r", {{0, grip}, {20, grip - 4}, {40, grip}})
                      .done());
    // Kicking along: the back foot pushes off the ground twice a cycle.
    out.push_back(
        riding("idle_ride", 36)
            .move("main",
                  {{0, 0, lift}, {9, 0, lift + 5}, {18, 0, lift}, {27, 0, lift + 5}, {36, 0, lift}})
            .rotate("body", {{0, -6}, {36, -6}})
            .move("foot_r", {{0, -22, 0}, {8, -70, -lift}, {16, -22, 0}, {36, -22, 0}})
            .rotate("arm_r", {{0, grip + 6}, {18, grip + 2}, {36, grip + 6}})
            .done());
    out.push_back(riding("action_fast_ride", 30, "face_right")
                      .move("main", {{0, 0, lift - 4}, {15, 0, lift}, {30, 0, lift - 4}})
                      .rotate("body", {{0, -16}, {15, -14}, {30, -16}})
                      .scale("body", {{0, 1.06, 0.92}, {30, 1.06, 0.92}})
                      .rotate("arm_r", {{0, grip + 14}, {30, grip + 14}})
                      .rotate("ant_l", {{0, 55}, {8, 62}, {15, 55}, {22, 62}, {30, 55}})
                      .rotate("ant_r", {{0, 50}, {8, 44}, {15, 50}, {22, 44}, {30, 50}})
                      .done());

    // Round the loop. The wheels' path in room units from where the loop starts, the rider
    // turned to stay on it; the entity meanwhile moves on by room_per_frame each frame.
    Anim loop = riding("action_loop", loop_end);
    std::vector<Key> move, turn;
    const double cx = room_per_frame * loop_in, exit_x = room_per_frame * loop_end;
    for (double f = 0; f <= loop_end; f += 2) {
        double px = room_per_frame * f, py = 0, theta = 0;
        if (f > loop_in && f <= loop_out) {
            theta = 2 * M_PI * (f - loop_in) / (loop_out - loop_in);
            px = cx + loop_radius * std::sin(theta) + loop_spread * theta / (2 * M_PI);
            py = loop_radius * (1 - std::cos(theta));  // up
        } else if (f > loop_out) {
            const double u = (f - loop_out) / (loop_end - loop_out);
            const double eased = u * u * (3 - 2 * u);
            px = cx + loop_spread + (exit_x - cx - loop_spread) * eased;
        }
        const double ox = (px - room_per_frame * f) / rider_scale, oy = py / rider_scale;
        move.push_back({f, ox - lift * std::sin(theta), oy + lift * std::cos(theta)});
        turn.push_back({f, theta * 180 / M_PI});
    }
    out.push_back(
        loop.move("main", move)
            .rotate("main", turn)
            .alpha("shadow",
                   {{0, 1}, {loop_in, 1}, {loop_in + 4, 0}, {loop_out - 2, 0}, {loop_out + 4, 1}})
            .rotate("body", {{0, -8}, {loop_end, -8}})
            .rotate("arm_r", {{0, grip + 8}, {loop_end, grip + 8}})
            .show("face",
                  {{0, "face_right"}, {loop_in, "face_happy"}, {loop_out + 4, "face_right"}})
            .done());

    // Off a ramp: a pop, a high arc, the landing squash at frame 54.
    out.push_back(
        riding("action_springboard", 60)
            .move("main", {{0, 0, lift},
                           {6, 0, lift + 30},
                           {20, 0, lift + 200},
                           {38, 0, lift + 130},
                           {54, 0, lift},
                           {57, 0, lift - 8},
                           {60, 0, lift}})
            .rotate("main", {{0, 0}, {6, 16}, {24, 4}, {44, -10}, {54, 0}})
            .alpha("shadow", {{0, 1}, {6, 0}, {50, 0}, {54, 1}})
            .scale("body",
                   {{0, 1, 1}, {6, 0.9, 1.12}, {50, 0.95, 1.06}, {56, 1.15, 0.85}, {60, 1, 1}})
            .rotate("arm_r", {{0, grip}, {60, grip}})
            .rotate("ant_l", {{0, 10}, {20, 40}, {54, 20}, {58, -10}, {60, 10}})
            .rotate("ant_r", {{0, 10}, {20, 34}, {54, 14}, {58, -14}, {60, 10}})
            .show("face", {{0, "face_happy"}, {56, "face_right"}})
            .done());
    // Past the finish: cheering with the free arm, bouncing on the deck.
    out.push_back(
        riding("idle_finish", 40, "face_happy")
            .show("arm_l", {{0, "arm"}})
            .move("arm_l", {{0, 40, 0}, {40, 40, 0}})
            .rotate("arm_l", arm_keys(-1, {{0, 150}, {10, 120}, {20, 160}, {30, 120}, {40, 150}}))
            .rotate("arm_r", {{0, grip}, {40, grip}})
            .move("main", {{0, 0, lift},
                           {10, 0, lift + 10},
                           {20, 0, lift},
                           {30, 0, lift + 10},
                           {40, 0, lift}})
            .done());
    return out;
}

void add_scooter(SkeletonSpec& spec) {
    spec.regions.push_back({"scooter_deck", 200, 52, draw_deck});
    spec.regions.push_back({"scooter_bar", 40, 170, draw_bar});
    spec.bones.push_back({"scooter", "main", 0, -deck_top});
    // The deck under the feet, the stem in front of the body and behind the near arm.
    auto before = [&](const std::string& slot) {
        auto it = spec.slots.begin();
        while (it != spec.slots.end() && it->name != slot) ++it;
        return it;
    };
    spec.slots.insert(before("foot_l"), {"scooter_deck", "scooter", {}, ""});
    spec.slots.insert(before("arm_l"), {"scooter_bar", "scooter", {}, ""});
    SkinSpec& skin = spec.skins.front();
    skin.attachments["scooter_deck"] = {{"scooter_deck", "scooter_deck", 0, 26}};
    skin.attachments["scooter_bar"] = {{"scooter_bar", "scooter_bar", 66, 104, -6}};
}

}  // namespace lt::assets::character
