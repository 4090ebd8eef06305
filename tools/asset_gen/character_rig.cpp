/*
 * Builds the character's rest and walk cycles as key lists, one per bone channel or slot. Each
 * cycle function makes an Anim, lets view() choose the visible face, belly and arms, then chains
 * calls that store whole lists, so a later call for the same bone and channel replaces the earlier
 * one. The cycles end in the pose they began with and can repeat without a jump. They are returned
 * as an Anim, so a caller can still change keys before done() moves the result out.
 */
#include "tools/asset_gen/character_rig.h"

namespace lt::assets::character {

Anim rest(const std::string& name, double len, View v) {
    Anim a(name);
    a.view(v)
        .scale("body", {{0, 1, 1}, {len / 2, 1.035, 0.965}, {len, 1, 1}})
        .rotate("ant_l", {{0, 0}, {len / 2, 7}, {len, 0}})
        .rotate("ant_r", {{0, 0}, {len / 2, -7}, {len, 0}});
    // Replaces the single face key that view() set. With len 100 the blink lasts from frame 70 to
    // 75; len must be above about 17 for the eyes to reopen before the end.
    if (v == View::Front)
        a.show("face",
               {{0, "face_front"}, {len * 0.7, "face_blink"}, {len * 0.7 + 5, "face_front"}});
    if (v == View::Right || v == View::Left) {
        const double s = v == View::Right ? 1 : -1;
        a.move(v == View::Right ? "arm_r" : "arm_l", {{0, -s * 55, 0}, {len, -s * 55, 0}})
            .move("foot_l", {{0, 22, 0}, {len, 22, 0}})
            .move("foot_r", {{0, -22, 0}, {len, -22, 0}})
            .rotate("ant_l", {{0, 10 * s}, {len / 2, 16 * s}, {len, 10 * s}})
            .rotate("ant_r", {{0, 10 * s}, {len / 2, 4 * s}, {len, 10 * s}});
    } else {
        a.rotate("arm_l", {{0, 0}, {len / 2, -6}, {len, 0}})
            .rotate("arm_r", {{0, 0}, {len / 2, 6}, {len, 0}});
    }
    return a;
}

constexpr double step = 36;  // frames of a walk cycle: two steps

Anim walk_straight(const std::string& name, View v) {
    // A quarter is 9 frames: the left foot is highest at frame 9 and the right at 27, the same
    // frames at which the body peaks.
    const double q = step / 4;
    Anim a(name);
    a.view(v)
        .move("body", {{0, 0, 0}, {q, 0, 7}, {2 * q, 0, 0}, {3 * q, 0, 7}, {step, 0, 0}})
        .scale("body", {{0, 1.03, 0.97},
                        {q, 0.98, 1.03},
                        {2 * q, 1.03, 0.97},
                        {3 * q, 0.98, 1.03},
                        {step, 1.03, 0.97}})
        .rotate("body", {{0, 0}, {q, 3}, {2 * q, 0}, {3 * q, -3}, {step, 0}})
        .move("foot_l", {{0, 0, 0}, {q, 0, 13}, {2 * q, 0, 0}, {step, 0, 0}})
        .move("foot_r", {{0, 0, 0}, {2 * q, 0, 0}, {3 * q, 0, 13}, {step, 0, 0}})
        .rotate("arm_l", {{0, 0}, {q, 18}, {2 * q, 0}, {3 * q, -22}, {step, 0}})
        .rotate("arm_r", {{0, 0}, {q, 22}, {2 * q, 0}, {3 * q, -18}, {step, 0}})
        .rotate("ant_l", {{0, 0}, {q, -9}, {2 * q, 0}, {3 * q, 9}, {step, 0}})
        .rotate("ant_r", {{0, 0}, {q, -9}, {2 * q, 0}, {3 * q, 9}, {step, 0}});
    return a;
}

// The sign of s has to agree with v, because view() picks the visible arm by v while the arm moved
// here is picked by s.
Anim walk_side(const std::string& name, View v, double s) {
    // With s = 1 the left foot swings from 13 to 47 in frames 0 to 18, then slides back; the right
    // foot does the opposite half a cycle apart.
    const double q = step / 4, d = 17;
    const std::string arm = s > 0 ? "arm_r" : "arm_l";
    Anim a(name);
    a.view(v)
        .move("body", {{0, 0, 0}, {q, 0, 7}, {2 * q, 0, 0}, {3 * q, 0, 7}, {step, 0, 0}})
        .rotate("body",
                {{0, -5 * s}, {q, -7 * s}, {2 * q, -5 * s}, {3 * q, -7 * s}, {step, -5 * s}})
        .move(arm, {{0, -s * 55, 0}, {step, -s * 55, 0}})
        .rotate(arm, {{0, -35 * s}, {2 * q, 35 * s}, {step, -35 * s}})
        // Each foot lifts while it swings forward and slides back on the ground.
        .move("foot_l", {{0, 30 - s * d, 0},
                         {q, 30, 13},
                         {2 * q, 30 + s * d, 0},
                         {3 * q, 30, 0},
                         {step, 30 - s * d, 0}})
        .move("foot_r", {{0, -30 + s * d, 0},
                         {q, -30, 0},
                         {2 * q, -30 - s * d, 0},
                         {3 * q, -30, 13},
                         {step, -30 + s * d, 0}})
        .rotate("ant_l",
                {{0, 12 * s}, {q, 18 * s}, {2 * q, 12 * s}, {3 * q, 18 * s}, {step, 12 * s}})
        .rotate("ant_r",
                {{0, 12 * s}, {q, 6 * s}, {2 * q, 12 * s}, {3 * q, 6 * s}, {step, 12 * s}});
    return a;
}

std::vector<Key> arm_keys(double sign, std::vector<std::pair<double, double>> frames_and_angles) {
    std::vector<Key> keys;
    for (auto [f, angle] : frames_and_angles) keys.push_back({f, sign * angle});
    return keys;
}

}  // namespace lt::assets::character
