#include "shell/view/camera_control.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/runtime/engine.h"
#include "platform/text/text_draw.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/touch/btn_home.h"

namespace lt {
namespace {

namespace key {
constexpr int right = 0x4000004F, left = 0x40000050, down = 0x40000051, up = 0x40000052;
constexpr int ctrl_right = 0x400000E4;
constexpr int a = 'a', d = 'd', s = 's', w = 'w';
}  // namespace key

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

// v within low .. high; the middle when the range is empty (a world narrower than the view).
double clamp_between(double v, double low, double high) {
    if (low > high) return (low + high) / 2;
    return std::clamp(v, low, high);
}

}  // namespace

std::vector<Entity*> CameraRef::resolve(World& world) const {
    if (type) return world.all(*type);
    if (Entity* e = world.get(id)) return {e};
    return {};
}

Entity* CameraRef::last(World& world) const {
    const std::vector<Entity*> all = resolve(world);
    return all.empty() ? nullptr : all.back();
}

void camera_control::on_create() {
    logging(log_info, "camera control created");
    const Globals& gl = g();
    target_x = x;
    target_y = y;
    current_width = gl.game_width;
    current_height = gl.game_height;
    ratio = gl.game_width / gl.game_height;
    left_border = gl.view_x;
    right_border = gl.view_x2;
    top_border = gl.view_y;
    bot_border = gl.view_y2;
    if (engine().device().is_desktop())
        if (const TypeInfo* banner = world().types().find("test_banner"))
            ui_objects.emplace_back(*banner);
    logging(log_debug, "creating a new cam");
    shown_ = {x - current_width / 2, y - current_height / 2, current_width, current_height};
    logging(log_debug, "cam created");
}

void camera_control::remove_ui(const CameraRef& ref) {
    ui_objects.erase(std::remove(ui_objects.begin(), ui_objects.end(), ref), ui_objects.end());
}

void camera_control::debug_controls() {
    if (!engine().device().is_desktop() || !g().is_debug_mode) return;
    const Input& in = engine().input();
    const bool ctrl = in.key_held(keys::ctrl_left) || in.key_held(key::ctrl_right);
    if (ctrl && in.wheel_direction() != 0)
        target_scale = std::clamp(target_scale + 0.05 * in.wheel_direction(), 0.5, 1.0);
    auto held = [&](int k1, int k2) { return in.key_held(k1) || in.key_held(k2); };
    if (held(key::left, key::a)) target_x -= 10;
    if (held(key::right, key::d)) target_x += 10;
    if (held(key::up, key::w)) target_y -= 10;
    if (held(key::down, key::s)) target_y += 10;
    target_x =
        clamp_between(target_x, left_border + current_width / 2, right_border - current_width / 2);
    target_y =
        clamp_between(target_y, top_border + current_height / 2, bot_border - current_height / 2);
}

void camera_control::on_step() {
    debug_controls();
    const Globals& gl = g();

    current_scale = std::clamp(lerp(current_scale, target_scale, smooth_kef), min_scale,
                               std::max(min_scale, max_scale));
    current_width = gl.game_width * current_scale;
    current_height = gl.game_height * current_scale;

    if (Entity* followed = target_obj.none() ? nullptr : target_obj.last(world())) {
        if (follow_target_x) target_x = followed->x + target_obj_x_displacement * current_scale;
        if (follow_target_y) target_y = followed->y + target_obj_y_displacement * current_scale;
    }

    // The view stays inside the borders; the target itself is left as the game set it.
    const double tx =
        clamp_between(target_x, left_border + current_width / 2, right_border - current_width / 2);
    const double ty =
        clamp_between(target_y, top_border + current_height / 2, bot_border - current_height / 2);
    const double dx = std::clamp(lerp(x, tx, smooth_kef) - x, -current_speed, current_speed);
    const double dy = std::clamp(lerp(y, ty, smooth_kef) - y, -current_speed, current_speed);
    x += dx;
    y += dy;
    // Accelerates by a tenth a step while travelling; at rest the limit falls back to the least.
    const bool moved = std::abs(dx) > 1 || std::abs(dy) > 1;
    current_speed =
        std::clamp(current_speed * (moved ? 1.1 : 0.2), min_speed, std::max(min_speed, max_speed));

    double cx = x, cy = y;
    if (shake_magnitude > 0.5) {
        const double m = shake_magnitude;
        current_width -= 2 * m;
        current_scale = current_width / gl.game_width;
        current_height = gl.game_height * current_scale;
        Random& rnd = engine().random();
        cx += rnd.irandom(1) ? m : -m;
        cy += (rnd.irandom(1) ? m : -m) / ratio;
    }

    shown_ = {cx - current_width / 2, cy - current_height / 2, current_width, current_height};
    engine().gfx().set_view(shown_.x, shown_.y, shown_.w, shown_.h);
    hold_ui_objects(shown_.x, shown_.y);
    check_arrival();
}

void camera_control::hold_ui_objects(double left, double top) {
    World& w = world();
    const Globals& gl = g();
    for (const CameraRef& ref : ui_objects)
        for (Entity* e : ref.resolve(w)) {
            if (!e->start_xscale_for_camera) e->start_xscale_for_camera = e->image_xscale;
            if (!e->start_yscale_for_camera) e->start_yscale_for_camera = e->image_yscale;
            if (!e->on_path()) {
                e->x = left + (e->xstart - gl.view_x) * current_scale;
                e->y = top + (e->ystart - gl.view_y) * current_scale;
            }
            e->image_xscale = *e->start_xscale_for_camera * current_scale;
            e->image_yscale = *e->start_yscale_for_camera * current_scale;
        }
    // Home buttons: their start position is their offset from the view's top-left corner.
    for (btnHome* b : w.all<btnHome>()) {
        b->x = left + b->xstart * current_scale;
        b->y = top + b->ystart * current_scale;
    }
}

void camera_control::check_arrival() {
    if (!callback_obj.valid() || callback_event < 0) return;
    if (std::abs(x - target_x) >= 5 || std::abs(y - target_y) >= 5) return;
    // Cleared before it runs, so a callback may aim the camera anew with a callback of its own.
    const EntityId obj = std::exchange(callback_obj, no_entity);
    const int event = std::exchange(callback_event, -1);
    logging(log_debug, "camera_control perform event : " + std::to_string(event));
    world().perform_user(obj, event);
}

void camera_control::on_alarm(int n) {
    if (n != 1) return;
    shake_magnitude -= shake_fade;
    if (shake_magnitude > 0.5)
        set_alarm(1, 1);
    else
        shake_magnitude = 0;
}

void camera_control::on_user_event(int n) {
    if (n == 1) set_alarm(1, shake_time);
}

void camera_control::on_draw() {
    if (!engine().device().is_desktop() || !g().is_debug_mode) return;
    TextDrawer& td = engine().service<TextDrawer>();
    const HAlign h = td.halign();
    const VAlign v = td.valign();
    td.set_align(HAlign::Right, VAlign::Top);
    const double left = x + current_width / 2, top = y - current_height / 2;
    const std::pair<const char*, double> lines[] = {
        {"x : ", x},
        {"y : ", y},
        {"width : ", current_width},
        {"max_speed : ", current_speed},
        {"target_x : ", target_x},
        {"target_y : ", target_y},
    };
    for (std::size_t i = 0; i < std::size(lines); ++i)
        td.draw_text(left, top + 20.0 * i, lines[i].first + to_text(lines[i].second), c_black);
    td.set_align(h, v);
}

void camera_control::on_destroy() {
    const Globals& gl = g();
    engine().gfx().set_view(gl.view_x, gl.view_y, gl.game_width, gl.game_height);
}

camera_control* set_custom_camera(double x, double y, double scale, double left,
                                  std::optional<double> right, std::optional<double> top,
                                  std::optional<double> bottom) {
    World& w = engine().world();
    const Globals& gl = g();
    auto* cam = w.create<camera_control>(x, y, -100);
    cam->current_scale = cam->target_scale = scale;
    cam->left_border = left;
    cam->right_border = right.value_or(w.room_width());
    cam->top_border = top.value_or(gl.view_y);
    cam->bot_border = bottom.value_or(gl.view_y + gl.game_height);
    return cam;
}

}  // namespace lt
