// The character in the assemble game: it hops from letter to letter and passes the time between
// words with a handful of little idle scenes. Its take-off, rise, fall and landing are the
// platformer's, and its wave on the next cloud ("idle9") is the tracing game's.

#include "tools/asset_gen/character_rig.h"

namespace lt::assets::character {

namespace {

// Both arms raised to `angle` (0 hanging, 180 straight up) at each frame.
Anim& arms(Anim& a, std::vector<std::pair<double, double>> frames_and_angles) {
    a.rotate("arm_l", arm_keys(-1, frames_and_angles));
    a.rotate("arm_r", arm_keys(1, std::move(frames_and_angles)));
    return a;
}

// The rest pose's breathing under an idle scene of `len` frames, with the face shown at frames.
Anim idle_scene(const std::string& name, double len, std::vector<AttachmentKey> faces) {
    Anim a = rest(name, len, View::Front);
    a.show("face", std::move(faces));
    return a;
}

}  // namespace

std::vector<AnimationSpec> assemble_animations() {
    std::vector<AnimationSpec> out;

    // One hop from letter to letter, repeated while it hops: tuck, stretch, tuck.
    Anim hop("action_jump_side");
    hop.view(View::Front, "face_happy")
        .scale("body", {{0, 1.1, 0.9}, {5, 0.9, 1.12}, {15, 0.95, 1.06}, {20, 1.1, 0.9}})
        .move("foot_l", {{0, 0, 0}, {5, 0, 10}, {15, 0, 10}, {20, 0, 0}})
        .move("foot_r", {{0, 0, 0}, {5, 0, 10}, {15, 0, 10}, {20, 0, 0}})
        .rotate("body", {{0, 0}, {10, -6}, {20, 0}})
        .rotate("ant_l", {{0, 10}, {10, -14}, {20, 10}})
        .rotate("ant_r", {{0, -10}, {10, 14}, {20, -10}})
        .alpha("shadow", {{0, 0}});
    out.push_back(arms(hop, {{0, 40}, {5, 140}, {15, 150}, {20, 40}}).done());

    // The idle scenes between words, each played once.
    // Looks left, then right.
    out.push_back(Anim("idle2")
                      .view(View::Front)
                      .show("face", {{0, "face_front"},
                                     {14, "face_left"},
                                     {44, "face_front"},
                                     {52, "face_right"},
                                     {82, "face_front"}})
                      .rotate("body", {{0, 0}, {14, 4}, {44, 4}, {52, -4}, {82, -4}, {90, 0}})
                      .rotate("ant_l", {{0, 0}, {14, 14}, {44, 14}, {52, -10}, {82, -10}, {90, 0}})
                      .rotate("ant_r", {{0, 0}, {14, 10}, {44, 10}, {52, -14}, {82, -14}, {90, 0}})
                      .done());
    // A little bounce in place.
    out.push_back(idle_scene("idle3", 44, {{0, "face_happy"}, {40, "face_front"}})
                      .move("main", {{0, 0, 0}, {8, 0, 0}, {16, 0, 30}, {24, 0, 0}, {44, 0, 0}})
                      .scale("body", {{0, 1, 1},
                                      {6, 1.15, 0.86},
                                      {12, 0.92, 1.1},
                                      {24, 1.15, 0.86},
                                      {32, 0.98, 1.02},
                                      {44, 1, 1}})
                      .alpha("shadow", {{0, 1}, {8, 1}, {16, 0.5}, {24, 1}})
                      .done());
    // The antennae dance while it blinks.
    out.push_back(idle_scene("idle5", 60,
                             {{0, "face_front"},
                              {20, "face_blink"},
                              {26, "face_front"},
                              {40, "face_blink"},
                              {46, "face_front"}})
                      .rotate("ant_l", {{0, 0}, {10, 25}, {20, -15}, {30, 25}, {40, -15}, {60, 0}})
                      .rotate("ant_r", {{0, 0}, {10, 15}, {20, -25}, {30, 15}, {40, -25}, {60, 0}})
                      .done());
    // A big stretch with a yawn.
    {
        Anim a =
            idle_scene("idle6", 80, {{0, "face_front"}, {16, "face_blink"}, {64, "face_front"}});
        a.scale("body",
                {{0, 1, 1}, {30, 0.9, 1.14}, {54, 0.9, 1.14}, {70, 1.04, 0.96}, {80, 1, 1}});
        out.push_back(arms(a, {{0, 0}, {30, 170}, {54, 170}, {70, 0}}).done());
    }
    // Waves with the left hand.
    out.push_back(
        idle_scene("idle7", 64, {{0, "face_happy"}, {60, "face_front"}})
            .rotate("arm_l",
                    {{0, 0}, {12, -140}, {22, -165}, {32, -125}, {42, -165}, {52, -140}, {64, 0}})
            .rotate("body", {{0, 0}, {16, -4}, {52, -4}, {64, 0}})
            .done());
    // Sways from side to side.
    out.push_back(idle_scene("idle8", 72, {{0, "face_happy"}, {68, "face_front"}})
                      .rotate("body", {{0, 0}, {18, 10}, {36, 0}, {54, -10}, {72, 0}})
                      .rotate("arm_l", {{0, 0}, {18, -30}, {36, 0}, {54, 20}, {72, 0}})
                      .rotate("arm_r", {{0, 0}, {18, -20}, {36, 0}, {54, 30}, {72, 0}})
                      .move("foot_l", {{0, 0, 0}, {18, 0, 6}, {36, 0, 0}, {72, 0, 0}})
                      .move("foot_r", {{0, 0, 0}, {36, 0, 0}, {54, 0, 6}, {72, 0, 0}})
                      .done());
    // Claps its hands above its head.
    {
        Anim a = idle_scene("idle10", 60, {{0, "face_happy"}, {56, "face_front"}});
        a.scale("body", {{0, 1, 1}, {15, 1.04, 0.97}, {30, 1, 1}, {45, 1.04, 0.97}, {60, 1, 1}});
        out.push_back(
            arms(
                a,
                {{0, 0}, {10, 150}, {16, 120}, {22, 150}, {28, 120}, {34, 150}, {44, 150}, {60, 0}})
                .done());
    }
    return out;
}

}  // namespace lt::assets::character
