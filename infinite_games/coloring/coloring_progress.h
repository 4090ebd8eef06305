#pragma once
// "coloring_progress.map": per picture 0 (never coloured), 1 (started) or 2 (ready), and the
// counts "started_colorings" and "finished_colorings" of pictures that reached 1 and 2. Start-up
// loads it, or creates it with every picture and both counts at 0, and saves it.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/engine.h"
#include "shell/settings/saved_map.h"

namespace lt {

inline constexpr int coloring_started = 1;
inline constexpr int coloring_ready = 2;

struct ColoringProgress : EngineService {
    explicit ColoringProgress(Engine&) {}
    SavedMap coloring_progress{"coloring_progress.map"};
};

SavedMap& coloring_progress();

nlohmann::json coloring_progress_defaults(const std::vector<std::string>& pictures);

// Start-up's load (the hook `init_coloring_progress`).
void init_coloring_progress();

// The picture's state, 0 when the map lacks it.
int picture_progress(std::string_view picture);

// Raises the picture to `state` when it stands below it, counting it in "started_colorings" (1)
// or "finished_colorings" (2) and saving; the new count, or none when nothing changed.
std::optional<int> raise_picture_progress(std::string_view picture, int state);

}  // namespace lt
