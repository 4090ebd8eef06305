#include "services/age_gate/age_input_list.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/runtime/engine.h"
#include "services/age_gate/age_gate_look.h"
#include "services/age_gate/age_gate_texts.h"
#include "services/age_gate/age_input_btn.h"
#include "services/age_gate/age_input_window.h"
#include "shell/draw/draw_guard.h"
#include "shell/draw/safe_sprite.h"
#include "shell/draw/text_sprite.h"

namespace lt {

void age_input_list::on_create() {
    mtObj::on_create();
    safe_sprite_index(*this, age_gate_picture("wheel"));
    title_ = _text_to_sprite(age_gate_texts().title, 60, 5, 300);
}

void age_input_list::age_list_set_start_year(std::optional<int> start_age) {
    first_choose = !start_age;
    total_years = first_choose ? 121 : 120;
    const int row = first_choose ? placeholder_row : std::clamp(*start_age, 0, total_years);
    wheel.max_offset = space * total_years;
    wheel.offset = space * row;
    wheel.speed = 0;
    age = row;
    World& w = world();
    for (int type : {age_btn_cancel, age_btn_ok}) {
        auto* b = w.create<age_input_btn>(x + (type == age_btn_ok ? 85 : -85), y + 155, depth - 1);
        b->set_type(type, id());
    }
}

std::optional<int> age_input_list::age_of_row(int row) const {
    if (!first_choose || row < placeholder_row) return row;
    if (row == placeholder_row) return std::nullopt;
    return row - 1;
}

void age_input_list::on_step() {
    if (md) {
        wheel.drag(prev_y, mt_mouse_y);
        prev_y = mt_mouse_y;
        if (std::hypot(mt_mouse_x - start_x, mt_mouse_y - start_y) > 10) scroll = true;
    }
    wheel.coast();
    age = wheel.row();
}

void age_input_list::on_left_press() {
    if (md || std::abs(mt_mouse_x - x) > wind_x_size || std::abs(mt_mouse_y - y) > 100) return;
    md = true;
    prev_y = start_y = mt_mouse_y;
    start_x = mt_mouse_x;
    scroll = false;
}

void age_input_list::on_global_release() {
    if (!md) return;
    md = false;
    if (scroll)
        wheel.release_drag();
    else
        wheel.release_tap(mt_mouse_y - y);
}

void age_input_list::on_user_event(int n) {
    if (n == age_btn_cancel) {
        close();
        return;
    }
    if (n != age_btn_ok || md || wheel.moving()) return;
    const std::optional<int> chosen = age_of_row(age);
    if (!chosen) return;
    if (auto* window = world().first<age_input_window>()) {
        window->age = *chosen;
        window->start = false;
    }
    close();
}

void age_input_list::close() {
    for (age_input_btn* b : world().all<age_input_btn>())
        if (b->wheel == id()) b->destroy();
    destroy();
}

void age_input_list::on_draw() {
    safe_draw_self(*this);
    safe_draw_sprite_ext(title_, 0, x, y - 180, 1, 1, 0, c_white, 1);
    Gfx& gfx = engine().gfx();
    const double cy = y + 15;
    guarded_draw("age_input_list rows", [&] {
        gfx.set_shader(gfx.shader("shd_rectCutOutSmooth"));
        gfx.set_uniform(
            "v_rect", {static_cast<float>(x - wind_x_size), static_cast<float>(cy - wind_y_size),
                       static_cast<float>(x + wind_x_size), static_cast<float>(cy + wind_y_size)});
        gfx.set_uniform("f_border", {20});
        for (int row = age - 2; row <= age + 2; ++row) {
            if (row < 0 || row > total_years) continue;
            const std::optional<int> a = age_of_row(row);
            draw_age_text(x, y + space * row - wheel.offset,
                          a ? std::to_string(year_of_age(*a)) : "----",
                          row == age ? age_black : age_grey);
        }
    });
    gfx.draw_line(x - 70, y - 41, x + 68, y - 41, 4, age_black, 1);
    gfx.draw_line(x - 70, y + 40, x + 68, y + 40, 4, age_black, 1);
}

void age_input_list::on_destroy() {
    sprite_safe_delete(title_);
}

}  // namespace lt
