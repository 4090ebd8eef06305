// The character in the tracing game: rests and walks facing the four ways the strokes ask for,
// jumps onto and between the strokes, and comes back close up at the end, large and waving.

#include "tools/asset_gen/character_rig.h"

namespace lt::assets::character {

namespace {

// The close-up is drawn 2.4 times as large by the game, which stands the character 200 units
// lower once it has risen ("idle9" is the plain wave the other games play too). Its moves here are
// in the character's own units: the rise ends 200 room units below where the entity stands.
constexpr double close_scale = 2.4, close_y = -200 / close_scale;

}  // namespace

std::vector<AnimationSpec> tracing_animations() {
    std::vector<AnimationSpec> out;
    out.push_back(rest("idle1", 60, View::Front).done());
    out.push_back(rest("idle_right", 60, View::Right).done());
    out.push_back(rest("idle_left", 60, View::Left).done());
    out.push_back(rest("idle_back", 60, View::Back).done());
    out.push_back(walk_straight("action_go_full_face", View::Front).done());
    out.push_back(walk_straight("action_go_back", View::Back).done());
    out.push_back(walk_side("action_go", View::Right, 1).done());
    out.push_back(walk_side("action_go_left", View::Left, -1).done());

    // The drop-in: shown from frame 15; it falls arms up and lands around frame 35.
    out.push_back(
        Anim("action_jump_down")
            .view(View::Front, "face_happy")
            .show("face", {{0, "face_happy"}, {38, "face_front"}})
            .scale("body",
                   {{0, 0.9, 1.12}, {32, 0.9, 1.12}, {36, 1.22, 0.8}, {40, 0.96, 1.05}, {45, 1, 1}})
            .rotate("arm_l", arm_keys(-1, {{0, 150}, {32, 150}, {37, 45}, {45, 0}}))
            .rotate("arm_r", arm_keys(1, {{0, 150}, {32, 150}, {37, 45}, {45, 0}}))
            .move("foot_l", {{0, 0, -6}, {32, 0, -6}, {36, 0, 0}})
            .move("foot_r", {{0, 0, -6}, {32, 0, -6}, {36, 0, 0}})
            .rotate("ant_l", {{0, 22}, {34, 22}, {38, -12}, {45, 0}})
            .rotate("ant_r", {{0, -22}, {34, -22}, {38, 12}, {45, 0}})
            .alpha("shadow", {{0, 0}, {30, 0}, {36, 1}})
            .done());
    // Onto the letter: a crouch, the leap (the game moves it from frame 15), landing at 25.
    out.push_back(
        Anim("action_jump_on_letter")
            .view(View::Front)
            .show("face", {{0, "face_front"}, {12, "face_happy"}, {34, "face_front"}})
            .scale("body", {{0, 1, 1},
                            {10, 1.18, 0.82},
                            {15, 0.88, 1.15},
                            {24, 0.9, 1.12},
                            {27, 1.2, 0.82},
                            {32, 0.96, 1.05},
                            {40, 1, 1}})
            .move("main", {{0, 0, 0}, {14, 0, 0}, {19, 0, 90}, {24, 0, 0}, {40, 0, 0}})
            .rotate("arm_l",
                    arm_keys(-1, {{0, 0}, {10, -30}, {15, 150}, {24, 150}, {30, 40}, {40, 0}}))
            .rotate("arm_r",
                    arm_keys(1, {{0, 0}, {10, -30}, {15, 150}, {24, 150}, {30, 40}, {40, 0}}))
            .rotate("ant_l", {{0, 0}, {15, -15}, {24, 20}, {30, -8}, {40, 0}})
            .rotate("ant_r", {{0, 0}, {15, 15}, {24, -20}, {30, 8}, {40, 0}})
            .alpha("shadow", {{0, 1}, {14, 1}, {19, 0.35}, {24, 1}})
            .done());
    // Off the end of a stroke: a crouch and a leap out of sight above.
    out.push_back(
        Anim("action_jump_up_2")
            .view(View::Front)
            .show("face", {{0, "face_front"}, {6, "face_happy"}})
            .scale("body", {{0, 1, 1}, {7, 1.18, 0.82}, {11, 0.85, 1.2}, {30, 0.9, 1.1}})
            .move("main", {{0, 0, 0}, {8, 0, 0}, {14, 0, 220}, {20, 0, 620}, {26, 0, 1300}})
            .rotate("arm_l", arm_keys(-1, {{0, 0}, {7, -30}, {11, 150}, {30, 150}}))
            .rotate("arm_r", arm_keys(1, {{0, 0}, {7, -30}, {11, 150}, {30, 150}}))
            .rotate("ant_l", {{0, 0}, {11, -18}, {20, -10}})
            .rotate("ant_r", {{0, 0}, {11, 18}, {20, 10}})
            .alpha("shadow", {{0, 1}, {8, 1}, {14, 0}, {30, 0}})
            .done());
    // Down onto the start of the next stroke from above, landing at frame 10.
    out.push_back(
        Anim("action_jump_down_2")
            .view(View::Front)
            .show("face", {{0, "face_happy"}, {18, "face_front"}})
            .move("main", {{0, 0, 1300}, {6, 0, 420}, {10, 0, 0}})
            .scale("body",
                   {{0, 0.9, 1.12}, {10, 0.9, 1.12}, {13, 1.22, 0.8}, {18, 0.96, 1.05}, {30, 1, 1}})
            .rotate("arm_l", arm_keys(-1, {{0, 150}, {10, 150}, {16, 40}, {30, 0}}))
            .rotate("arm_r", arm_keys(1, {{0, 150}, {10, 150}, {16, 40}, {30, 0}}))
            .rotate("ant_l", {{0, 20}, {10, 20}, {14, -10}, {30, 0}})
            .rotate("ant_r", {{0, -20}, {10, -20}, {14, 10}, {30, 0}})
            .alpha("shadow", {{0, 0}, {6, 0.3}, {10, 1}})
            .done());

    // The close-up: rising from below the screen, waving, then sinking away.
    out.push_back(
        Anim("action_close_up_1")
            .view(View::Front)
            .show("face", {{0, "face_happy"}, {28, "face_front"}})
            .move("main", {{0, 0, -1100 / close_scale},
                           {14, 0, close_y + 40 / close_scale},
                           {19, 0, close_y - 25 / close_scale},
                           {24, 0, close_y},
                           {50, 0, close_y}})
            .scale("body", {{0, 0.92, 1.08}, {14, 0.95, 1.06}, {20, 1.04, 0.96}, {26, 1, 1}})
            .rotate("arm_r", {{0, 0}, {24, 130}, {30, 160}, {36, 120}, {42, 160}, {50, 140}})
            .rotate("arm_l", {{0, 0}, {24, -20}, {50, -20}})
            .rotate("ant_l", {{0, -20}, {14, 15}, {20, -8}, {26, 0}})
            .rotate("ant_r", {{0, 20}, {14, -15}, {20, 8}, {26, 0}})
            .alpha("shadow", {{0, 0}})
            .done());
    out.push_back(
        Anim("idle9")
            .view(View::Front)
            .show("face", {{0, "face_front"},
                           {30, "face_blink"},
                           {35, "face_front"},
                           {58, "face_happy"},
                           {84, "face_front"}})
            .scale("body", {{0, 1, 1}, {22, 1.03, 0.97}, {45, 1, 1}, {68, 1.03, 0.97}, {90, 1, 1}})
            .rotate("arm_r",
                    {{0, 140}, {15, 165}, {30, 125}, {45, 165}, {60, 125}, {75, 160}, {90, 140}})
            .rotate("arm_l", {{0, -20}, {45, -28}, {90, -20}})
            .rotate("ant_l", {{0, 0}, {22, 8}, {45, 0}, {68, 8}, {90, 0}})
            .rotate("ant_r", {{0, 0}, {22, -8}, {45, 0}, {68, -8}, {90, 0}})
            .done());
    // From where "idle9" stands.
    out.push_back(Anim("action_close_up_2")
                      .view(View::Front, "face_happy")
                      .move("main", {{0, 0, 0},
                                     {8, 0, 30 / close_scale},
                                     {30, 0, (-1100 - close_y * close_scale) / close_scale}})
                      .rotate("arm_r", {{0, 140}, {6, 170}, {12, 120}, {18, 165}, {30, 150}})
                      .rotate("arm_l", {{0, -20}, {30, -20}})
                      .rotate("ant_l", {{0, 0}, {8, -10}, {30, 20}})
                      .rotate("ant_r", {{0, 0}, {8, 10}, {30, -20}})
                      .alpha("shadow", {{0, 0}})
                      .done());
    return out;
}

}  // namespace lt::assets::character
