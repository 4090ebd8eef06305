#pragma once
// The shared character "character/character_green_1.json": a small round green creature with
// antennae, big eyes and stubby arms, its origin between its feet. This is its pose kit: the views
// it faces, a builder of animation keys and the rest and walk cycles the games' animations start
// from. Each game's animations of it live in skel_character_<game>.cpp.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tools/asset_gen/skeleton_spec.h"

namespace lt::assets {

// The skeleton with every game's animations.
std::shared_ptr<const SkeletonSpec> character_spec();

namespace character {

// Which way the character faces; it picks the face, belly and arms shown.
enum class View { Front, Right, Left, Back };

// Builds the keys of one animation.
class Anim {
public:
    explicit Anim(std::string name) : a_{std::move(name), {}, {}, {}} {}
    Anim& rotate(const std::string& bone, std::vector<Key> keys) {
        a_.bones[bone].rotate = std::move(keys);
        return *this;
    }
    Anim& move(const std::string& bone, std::vector<Key> keys) {
        a_.bones[bone].translate = std::move(keys);
        return *this;
    }
    Anim& scale(const std::string& bone, std::vector<Key> keys) {
        a_.bones[bone].scale = std::move(keys);
        return *this;
    }
    Anim& show(const std::string& slot, std::vector<AttachmentKey> keys) {
        a_.slots[slot].attachment = std::move(keys);
        return *this;
    }
    Anim& alpha(const std::string& slot, std::vector<std::pair<double, double>> keys) {
        for (auto [f, a] : keys) a_.slots[slot].rgba.push_back({f, {1, 1, 1, a}});
        return *this;
    }
    // The face, belly, back and arms of a view, from frame 0.
    Anim& view(View v, const std::string& face = "") {
        const bool front = v == View::Front, back = v == View::Back;
        const std::string f = !face.empty()      ? face
                              : front            ? "face_front"
                              : v == View::Right ? "face_right"
                              : v == View::Left  ? "face_left"
                                                 : "";
        show("face", {{0, f}});
        show("belly", {{0, front              ? "belly"
                           : back             ? ""
                           : v == View::Right ? "belly_right"
                                              : "belly_left"}});
        show("back", {{0, back ? "back" : ""}});
        // From the side only the near arm shows, moved to the middle of the body.
        show("arm_l", {{0, v == View::Right ? "" : "arm"}});
        show("arm_r", {{0, v == View::Left ? "" : "arm"}});
        return *this;
    }
    AnimationSpec done() { return std::move(a_); }

private:
    AnimationSpec a_;
};

// Breathing and swaying antennae over `len` frames, the base of every rest.
Anim rest(const std::string& name, double len, View v);
// Walking toward the viewer or away: feet lift in turn, the body bobs, the arms swing.
Anim walk_straight(const std::string& name, View v);
// Walking sideways (s = 1 right, -1 left): the feet step forward in turn, the body leans in.
Anim walk_side(const std::string& name, View v, double s);
// Arm rotation keys from (frame, angle) pairs, the angle times `sign` (-1 for the left arm).
std::vector<Key> arm_keys(double sign, std::vector<std::pair<double, double>> frames_and_angles);

// The animations of each game.
std::vector<AnimationSpec> tracing_animations();
std::vector<AnimationSpec> race_animations();
// The race's scooter: its pictures, bone, slots and attachments, shown only by the race.
void add_scooter(SkeletonSpec& spec);
std::vector<AnimationSpec> platformer_animations();
std::vector<AnimationSpec> assemble_animations();

}  // namespace character
}  // namespace lt::assets
