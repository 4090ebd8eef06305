#pragma once
// Fits the 1024 × 575 stage to the window: the visible area is widened (up to 1440 units) or
// heightened (up to 800) to the window's shape, never both, and stays centred on the stage, so
// its centre is always (512, 287.5). setup_view publishes the area's edges in the globals
// (`view_x`, `view_y`, `view_x2`, `view_y2`, `game_width`, `game_height`, `display_w`,
// `display_h`) that everything placed against a screen edge reads.

#include <optional>

#include "platform/runtime/engine.h"

namespace lt {

inline constexpr double stage_width = 1024;
inline constexpr double stage_height = 575;
inline constexpr double max_game_width = 1440;
inline constexpr double max_game_height = 800;
inline constexpr double stage_ratio = stage_width / stage_height;        // ≈ 1.7809
inline constexpr double min_view_ratio = stage_width / max_game_height;  // 1.28
inline constexpr double max_view_ratio = max_game_width / stage_height;  // ≈ 2.5043

// The visible area for a window, and the port (the game picture's size in window pixels). A
// window whose shape lies outside the limits gets a port narrower or lower than itself.
struct ViewFit {
    double game_width = stage_width, game_height = stage_height;
    double view_x = 0, view_y = 0;
    double port_w = stage_width, port_h = stage_height;
};

// The fit of setup_view: a portrait window is turned to landscape; nothing for a window below
// 1 pixel either way.
std::optional<ViewFit> fit_view(double window_w, double window_h);
// The fit of setup_view_start: the window as it is, whatever its size.
ViewFit fit_view_start(double window_w, double window_h);

// Fits the current room's view to the window and publishes the globals. Start-up, rm_free_res,
// game_room_init and the rooms' set-ups run it; a window that changes size refits at once.
void setup_view();
// The same for the set-up of rm_start.
void setup_view_start();

// Refits the view in the first frame after the window changed its size.
class ViewRefit : public EngineService {
public:
    explicit ViewRefit(Engine& engine) : engine_(engine) {}
    void on_frame() override;

private:
    Engine& engine_;
};

}  // namespace lt
