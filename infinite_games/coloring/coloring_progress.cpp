/*
 * Keeps how far the player has come with the pictures in one saved map owned by an engine service,
 * so callers share the same copy. A picture's state can rise but not fall here, and a rise is
 * saved at once together with its counter.
 */
#include "infinite_games/coloring/coloring_progress.h"

#include "shell/globals.h"

namespace lt {

SavedMap& coloring_progress() {
    return engine().service<ColoringProgress>().coloring_progress;
}

nlohmann::json coloring_progress_defaults(const std::vector<std::string>& pictures) {
    nlohmann::json map = nlohmann::json::object();
    for (const std::string& p : pictures) map[p] = 0;
    map["started_colorings"] = 0;
    map["finished_colorings"] = 0;
    return map;
}

void init_coloring_progress() {
    SavedMap& map = coloring_progress();
    // The defaults are used when loading fails; the map is written back in both cases.
    if (!map.load()) map.assign(coloring_progress_defaults(g().coloring_lst));
    map.save();
}

int picture_progress(std::string_view picture) {
    return static_cast<int>(coloring_progress().number(picture, 0));
}

std::optional<int> raise_picture_progress(std::string_view picture, int state) {
    // A state already reached gives no count, so recolouring a picture after an undo is not
    // counted twice. A picture going straight from 0 to 2 raises the finished count alone.
    if (picture_progress(picture) >= state) return std::nullopt;
    SavedMap& map = coloring_progress();
    const char* counter = state == coloring_ready ? "finished_colorings" : "started_colorings";
    const int count = static_cast<int>(map.number(counter, 0)) + 1;
    map.set(picture, state);
    map.set(counter, count);
    map.save();
    return count;
}

}  // namespace lt
