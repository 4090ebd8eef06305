// The path editor's drawing: the part's name, the trigger menu, the part picture, the control
// points, the samples with their switches, and the sine preview.

#include <cmath>

#include "devtools/desktop/dev_mouse.h"
#include "devtools/path_editor/path_redactor.h"
#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"
#include "platform/text/text_draw.h"
#include "shell/draw/safe_sprite.h"

namespace lt {
namespace {

constexpr int green = make_color_rgb(0, 128, 0);
constexpr int red = make_color_rgb(255, 0, 0);
constexpr int grey = 8421504;
constexpr int purple = 8388736;

// The alignment stays set on the shared service after this returns; on_draw puts it back to left
// and top when it is done.
TextDrawer& centred_text() {
    TextDrawer& t = engine().service<TextDrawer>();
    t.set_align(HAlign::Center, VAlign::Middle);
    return t;
}

}  // namespace

void path_redactor::on_draw() {
    Gfx& gfx = engine().gfx();
    const auto [mx, my] = mouse_room();
    TextDrawer& t = centred_text();
    t.draw_text(100, 25, "Name:" + part_name(), c_black);
    if (trigger_mode) draw_trigger_menu(mx, my);
    // The picture goes down before the points, samples and sine line, so these stay visible on top
    // of it.
    safe_draw_sprite(shown_, 0, part_space_x, part_space_y);
    for (std::size_t i = 0; i < points.size(); ++i)
        gfx.draw_circle(points[i].x, points[i].y, point_radius,
                        static_cast<int>(i) == current_point ? point_active_color : point_color, 1);
    draw_samples(mx, my);
    if (line_mode && !samples.empty()) draw_sine();
    t.set_align(HAlign::Left, VAlign::Top);
}

void path_redactor::draw_trigger_menu(double mx, double my) {
    Gfx& gfx = engine().gfx();
    TextDrawer& t = centred_text();
    t.draw_text(100, 75, "TRIGGER MODE", green);
    for (int i = 0; i < static_cast<int>(character_trigger_actions.size()); ++i) {
        // The block bounds are the same as in press_trigger_mode and have to change together with
        // it, or the highlighted block would not be the one a press picks. Block 1 spans y 100 to
        // 150, with its text centred at (125, 125).
        const double top = trigger_menu_top + trigger_menu_row * i;
        const bool over =
            mx >= 0 && mx <= trigger_menu_width && my >= top && my <= top + trigger_menu_row;
        gfx.draw_rect(0, top, trigger_menu_width, top + trigger_menu_row, over ? grey : c_black, 1);
        t.draw_text(trigger_menu_width / 2, top + trigger_menu_row / 2,
                    character_trigger_actions[static_cast<std::size_t>(i)],
                    i == current_action ? green : red);
    }
}

void path_redactor::draw_samples(double mx, double my) {
    Gfx& gfx = engine().gfx();
    // Points into the trigger list, which drawing does not change. If several samples with
    // triggers lie under the mouse, the last one is shown.
    const WalkTrigger* hovered = nullptr;
    for (int i = 0; i < static_cast<int>(samples.size()); ++i) {
        const StrokePoint& s = samples[static_cast<std::size_t>(i)];
        const double f = fraction_of(i);
        const WalkTrigger* own = nullptr;
        for (const WalkTrigger& w : triggers)
            if (w.fraction == f) own = &w;
        const bool under =
            std::abs(mx - (part_space_x + s.x)) <= 5 && std::abs(my - (part_space_y + s.y)) <= 5;
        if (under && own) hovered = own;
        // Later assignments win: in trigger mode a sample with a trigger is purple even under the
        // mouse. Outside that mode the samples keep the plain colour.
        int color = skeleton_point_color;
        if (trigger_mode && under) color = skeleton_point_color_trigger;
        if (trigger_mode && own) color = purple;
        // The larger first circle shows where the stroke starts and so which way it runs.
        gfx.draw_circle(part_space_x + s.x, part_space_y + s.y, i == 0 ? 10 : 5, color, 1);
    }
    if (hovered == nullptr) return;
    const Sprite* character = gfx.sprites().get(character_anim);
    if (character == nullptr || !character->skeleton) return;
    // A temporary instance held at frame 0 gives a still picture of the trigger's animation, 40
    // units above the mouse.
    SkeletonInstance pose(character->skeleton);
    pose.set_skin("default");
    pose.set_animation(hovered->animation, false);
    pose.set_frame(0);
    pose.draw(gfx, mx, my - 40, {});
}

void path_redactor::draw_sine() {
    Gfx& gfx = engine().gfx();
    double px = 0, py = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double x = part_space_x + samples[i].x;
        // The wave depends on the horizontal position, not on the distance along the stroke, so a
        // vertical stretch is shifted by a constant amount. With frequency 0.02 and amplitude 10,
        // x = 550 gives sin(11), about -1, and the line runs 10 units above the sample.
        const double y = part_space_y + samples[i].y + amplitude * std::sin(frequency * x);
        if (i > 0) gfx.draw_line(px, py, x, y, 1, c_white, 1);
        gfx.draw_circle(x, y, 5, c_white, 1, true);
        px = x;
        py = y;
    }
}

}  // namespace lt
