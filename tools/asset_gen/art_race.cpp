// The race's art families together, and the previews of its skeletons.

#include "tools/asset_gen/character_rig.h"
#include "tools/asset_gen/families.h"
#include "tools/asset_gen/race_art.h"

namespace lt::assets {

// Samples the race skeletons' animations for preview and adds the race's art to the asset plan.
// Obstacles, creatures and the horn come from the same builder calls in both functions, so a
// skeleton added to either list is previewed and planned together, while the rider's animations
// are picked by name.
std::vector<SkeletonPreview> race_skeleton_previews() {
    std::vector<SkeletonPreview> out;
    const auto rider = character_spec();
    for (const char* a : {"idle_stand", "idle_ride", "action_fast_ride", "idle_finish"})
        out.push_back({rider->path, a, {0, 12, 24}, rider});
    out.push_back({rider->path, "action_loop", {0, 14, 20, 27, 34, 40, 50}, rider});
    out.push_back({rider->path, "action_springboard", {0, 6, 20, 38, 54}, rider});
    // A skeleton with two or more skins is previewed in its second, index 1; with one or none the
    // name stays empty, so the index never runs past the end.
    for (const auto& spec : race_obstacle_skeletons())
        for (const AnimationSpec& a : spec->animations)
            out.push_back({spec->path,
                           a.name,
                           {0, 8, 16},
                           spec,
                           spec->skins.size() > 1 ? spec->skins[1].name : ""});
    for (const auto& spec : race_creature_skeletons())
        for (const AnimationSpec& a : spec->animations)
            out.push_back({spec->path,
                           a.name,
                           {0, 20, 40},
                           spec,
                           spec->skins.size() > 1 ? spec->skins[1].name : ""});
    // The local keeps the spec alive while the loop walks its animations.
    const auto horn = race_horn_spec();
    for (const AnimationSpec& a : horn->animations)
        out.push_back({horn->path, a.name, {0, 4}, horn});
    return out;
}

void add_race_art(AssetPlan& plan) {
    add_race_world(plan);
    add_race_scenery(plan);
    add_race_objects(plan);
    add_race_letters(plan);
    for (const auto& spec : race_obstacle_skeletons()) add_skeleton(plan, spec);
    for (const auto& spec : race_creature_skeletons()) add_skeleton(plan, spec);
    add_skeleton(plan, race_horn_spec());
    add_race_tracks(plan);
    add_race_sounds(plan);
}

}  // namespace lt::assets
