#pragma once
// One stroke part of the letter: its picture, its samples in room coordinates and the reveal that
// shows the stroke in play only where the character (or the replay point) has passed, over a
// dashed guide. The reveal keeps a mask of what has been cut so far in a render target; a lost
// target is made again from the path already passed.

#include <string>
#include <vector>

#include "letter_games/tracing/stroke_tables.h"
#include "platform/gfx/gfx.h"
#include "shell/touch/mt_obj.h"

namespace lt {

class tracing_element : public mtObj {
    LT_ENTITY(tracing_element, mtObj)

    int index = 0;                     // stroke index from 0
    std::vector<StrokePoint> my_path;  // the stroke's samples, room coordinates
    TargetId surf;                     // picture target
    TargetId surf_2;                   // mask target: opaque white hides, cut areas show

    void on_create() override;
    void on_draw() override;
    void on_destroy() override;
    // Part placement mode (desktop builds): press, drag, arrow keys and wheel move the part.
    void on_left_press() override;
    void on_global_release() override;
    void on_step() override;
    void on_key_press(int key) override;
    void on_mouse_wheel(int direction) override;

    bool active = false;  // the part the placement mode moves

    // Frees both targets, so that the stroke is revealed afresh.
    void discard_targets();

private:
    void draw_placement();
    void draw_whole(int color);
    void draw_revealing(int color);
    void make_targets();
};

// Part placement mode: writes the letter's part placements (x, y, depth of the parts 0 to 5 that
// exist, in index order) into the project's stroke table. False (logged) when nothing was written.
bool write_part_placements(const std::string& letter);

// The element of a stroke index, or null.
tracing_element* tracing_element_at(int index);

// Reveal geometry (room units).
inline constexpr double reveal_radius = 55;
inline constexpr double guide_width = 5;
inline constexpr int guide_color = 32768;  // RGB 0, 128, 0

// The index of the last point of `count` that a path has passed at fraction `p`: ⌊p × count⌋
// held within the points; -1 when there are none.
int passed_point_index(double p, std::size_t count);

}  // namespace lt
