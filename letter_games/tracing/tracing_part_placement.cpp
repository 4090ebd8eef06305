// The tracing room's part placement mode (desktop builds, Shift held as the room starts): parts
// are drawn plainly with their depth, pressed to make them active, dragged, nudged with the arrow
// keys, deepened with the wheel, and key F writes the letter's placements into the project.

#include <algorithm>

#include "letter_games/tracing/stroke_table_source.h"
#include "letter_games/tracing/tracing_controller.h"
#include "letter_games/tracing/tracing_element.h"
#include "platform/input/input.h"
#include "platform/runtime/engine.h"
#include "platform/text/text_draw.h"
#include "shell/globals.h"
#include "shell/logging.h"

namespace lt {
namespace {

constexpr int active_tint = make_color_rgb(255, 0, 0);
constexpr int depth_color = make_color_rgb(0, 128, 0);

bool placing() {
    const tracing_controller* ctl = tracing_control();
    return ctl != nullptr && ctl->dev_mode;
}

}  // namespace

void tracing_element::draw_placement() {
    draw_self();
    TextDrawer& t = engine().service<TextDrawer>();
    t.set_align(HAlign::Center, VAlign::Middle);
    t.draw_text(x, y, std::to_string(static_cast<int>(depth)), depth_color);
    t.set_align(HAlign::Left, VAlign::Top);
}

void tracing_element::on_left_press() {
    if (!placing()) return;
    for (tracing_element* e : world().all<tracing_element>()) {
        e->active = e == this;
        e->image_blend = e->active ? active_tint : c_white;
    }
    md = true;
    md_x = x - mt_mouse_x;
    md_y = y - mt_mouse_y;
}

void tracing_element::on_global_release() {
    md = false;
}

void tracing_element::on_step() {
    if (md && placing()) {
        x = mt_mouse_x + md_x;
        y = mt_mouse_y + md_y;
    }
}

void tracing_element::on_key_press(int key) {
    if (!placing()) return;
    if (key == 'f') {
        // Once for the letter: the part of index 0 (or the first there is) writes.
        const auto all = world().all<tracing_element>();
        if (!all.empty() && all.front() == this)
            write_part_placements(tracing_control()->symbol_name);
        return;
    }
    if (!active) return;
    if (key == keys::left) x -= 1;
    if (key == keys::right) x += 1;
    if (key == keys::up) y -= 1;
    if (key == keys::down) y += 1;
}

void tracing_element::on_mouse_wheel(int direction) {
    if (!placing() || !active) return;
    // Up brings it toward -1, down sends it toward -10.
    depth = std::clamp(depth + direction, -10.0, -1.0);
}

bool write_part_placements(const std::string& letter) {
    std::vector<const tracing_element*> parts;
    for (int i = 0; i < max_letter_strokes; ++i)
        if (const tracing_element* e = tracing_element_at(i)) parts.push_back(e);
    std::string error;
    const bool ok = edit_stroke_source(
        g().project_directory,
        [&](StrokeSource& source) {
            StrokeSourceRow& row = stroke_row(source, letter);
            row.parts.clear();
            for (const tracing_element* e : parts)
                row.parts.push_back({e->x, e->y, static_cast<int>(e->depth)});
        },
        &error);
    if (!ok) logging(log_error, "part placement: nothing written for " + letter + ": " + error);
    return ok;
}

}  // namespace lt
