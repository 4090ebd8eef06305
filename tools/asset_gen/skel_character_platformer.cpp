// The character in the platformer: runs right, crouches and leaps, rises and falls, lands with a
// squash, and at the end hops into the toilet cabin, turns round and waves until the door shuts
// (the game closes it at frame 74 and freezes the character there).

#include "tools/asset_gen/character_rig.h"

namespace lt::assets::character {

namespace {

constexpr double run_cycle = 20;  // frames of two running strides
constexpr double near_arm = -55;  // the near arm moved to the middle of the body, seen from the side

// The side view's feet set close together under the body.
Anim& side_feet(Anim& a, double left, double right) {
    a.move("foot_l", {{0, left, 0}});
    a.move("foot_r", {{0, right, 0}});
    return a;
}

}  // namespace

std::vector<AnimationSpec> platformer_animations() {
    std::vector<AnimationSpec> out;
    const double q = run_cycle / 4, d = 24;

    // Running: long strides with both feet off the ground in between, leaning into the run.
    out.push_back(Anim("action_run")
                      .view(View::Right, "face_right")
                      .move("body", {{0, 0, 2}, {q, 0, 12}, {2 * q, 0, 2}, {3 * q, 0, 12},
                                     {run_cycle, 0, 2}})
                      .rotate("body", {{0, -9}, {q, -12}, {2 * q, -9}, {3 * q, -12},
                                       {run_cycle, -9}})
                      .move("arm_r", {{0, near_arm, 0}, {run_cycle, near_arm, 0}})
                      .rotate("arm_r", {{0, -60}, {2 * q, 60}, {run_cycle, -60}})
                      .move("foot_l", {{0, 30 - d, 0},
                                       {q, 30, 18},
                                       {2 * q, 30 + d, 2},
                                       {3 * q, 30, 0},
                                       {run_cycle, 30 - d, 0}})
                      .move("foot_r", {{0, -30 + d, 2},
                                       {q, -30, 0},
                                       {2 * q, -30 - d, 0},
                                       {3 * q, -30, 18},
                                       {run_cycle, -30 + d, 2}})
                      .rotate("ant_l", {{0, 20}, {q, 30}, {2 * q, 20}, {3 * q, 30}, {run_cycle, 20}})
                      .rotate("ant_r", {{0, 14}, {q, 4}, {2 * q, 14}, {3 * q, 4}, {run_cycle, 14}})
                      .done());

    // Take-off: a crouch until frame 5, when the game lifts it, then the stretch of the leap.
    Anim take_off("action_jump_platformer");
    take_off.view(View::Right, "face_right")
        .scale("body", {{0, 1, 1}, {4, 1.2, 0.8}, {6, 0.86, 1.16}, {10, 0.92, 1.1}})
        .rotate("body", {{0, -6}, {4, -14}, {10, -4}})
        .move("arm_r", {{0, near_arm, 0}, {10, near_arm, 0}})
        .rotate("arm_r", {{0, 0}, {4, -40}, {7, 150}, {10, 160}})
        .rotate("ant_l", {{0, 10}, {4, 24}, {8, -14}, {10, -10}})
        .rotate("ant_r", {{0, 10}, {4, 18}, {8, -20}, {10, -16}})
        .alpha("shadow", {{0, 1}, {5, 1}, {8, 0}});
    side_feet(take_off, 16, -16);
    out.push_back(take_off.done());

    // Rising: stretched upward, the arm reaching up, the feet tucked.
    Anim rise("idle_fly_platformer");
    rise.view(View::Right, "face_right")
        .scale("body", {{0, 0.92, 1.1}, {15, 0.9, 1.12}, {30, 0.92, 1.1}})
        .rotate("body", {{0, -4}, {30, -4}})
        .move("arm_r", {{0, near_arm, 0}, {30, near_arm, 0}})
        .rotate("arm_r", {{0, 160}, {15, 150}, {30, 160}})
        .move("foot_l", {{0, 26, 10}, {15, 26, 14}, {30, 26, 10}})
        .move("foot_r", {{0, -6, 16}, {15, -6, 12}, {30, -6, 16}})
        .rotate("ant_l", {{0, -12}, {15, -20}, {30, -12}})
        .rotate("ant_r", {{0, -18}, {15, -26}, {30, -18}})
        .alpha("shadow", {{0, 0}});
    out.push_back(rise.done());

    // Falling: the arm out for balance, the antennae blown up, the feet reaching for the ground.
    Anim fall("idle_fly_platformer2");
    fall.view(View::Right, "face_right")
        .scale("body", {{0, 1.04, 0.97}, {12, 1.06, 0.95}, {24, 1.04, 0.97}})
        .rotate("body", {{0, 4}, {24, 4}})
        .move("arm_r", {{0, near_arm, 0}, {24, near_arm, 0}})
        .rotate("arm_r", {{0, 95}, {6, 115}, {12, 95}, {18, 115}, {24, 95}})
        .move("foot_l", {{0, 24, -4}, {24, 24, -4}})
        .move("foot_r", {{0, -18, -2}, {24, -18, -2}})
        .rotate("ant_l", {{0, 24}, {12, 34}, {24, 24}})
        .rotate("ant_r", {{0, 18}, {12, 28}, {24, 18}})
        .alpha("shadow", {{0, 0}});
    out.push_back(fall.done());

    // Landing: a squash that springs back, ready to run on.
    Anim land("idle_fall_platformer");
    land.view(View::Right, "face_right")
        .scale("body", {{0, 1.24, 0.78}, {4, 1.18, 0.84}, {8, 0.95, 1.06}, {12, 1, 1}})
        .rotate("body", {{0, -4}, {12, -8}})
        .move("arm_r", {{0, near_arm, 0}, {12, near_arm, 0}})
        .rotate("arm_r", {{0, 70}, {6, 20}, {12, -30}})
        .rotate("ant_l", {{0, -16}, {6, 22}, {12, 16}})
        .rotate("ant_r", {{0, -20}, {6, 14}, {12, 10}})
        .alpha("shadow", {{0, 0.5}, {4, 1}});
    side_feet(land, 22, -22);
    out.push_back(land.done());

    // In the cabin: it turns to face the child, laughs and waves; the door shuts at frame 74.
    constexpr double turn = 10, end = 100;
    out.push_back(
        Anim("wc_process2")
            .view(View::Right, "face_right")
            .show("face", {{0, "face_right"}, {turn, "face_happy"}, {60, "face_front"},
                           {66, "face_happy"}})
            .show("belly", {{0, "belly_right"}, {turn, "belly"}})
            .show("arm_l", {{0, ""}, {turn, "arm"}})
            .move("arm_r", {{0, near_arm, 0}, {turn, 0, 0}})
            .move("foot_l", {{0, 22, 0}, {turn, 0, 0}})
            .move("foot_r", {{0, -22, 0}, {turn, 0, 0}})
            .scale("body", {{0, 1, 1}, {turn - 4, 1.12, 0.9}, {turn + 2, 0.96, 1.05},
                            {turn + 8, 1, 1}, {end, 1, 1}})
            .rotate("arm_r", {{0, 0}, {turn + 6, 130}, {26, 165}, {34, 120}, {42, 165},
                              {50, 120}, {58, 165}, {66, 120}, {74, 150}, {end, 150}})
            .rotate("arm_l", arm_keys(-1, {{0, 0}, {turn + 6, 20}, {end, 20}}))
            .rotate("ant_l", {{0, 10}, {turn, -10}, {30, 8}, {50, -8}, {70, 8}, {end, 0}})
            .rotate("ant_r", {{0, 10}, {turn, 10}, {30, -8}, {50, 8}, {70, -8}, {end, 0}})
            .done());
    return out;
}

}  // namespace lt::assets::character
