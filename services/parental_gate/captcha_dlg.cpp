#include "services/parental_gate/captcha_dlg.h"

#include <algorithm>
#include <exception>

#include "platform/runtime/engine.h"
#include "services/analytics/game_events.h"
#include "services/parental_gate/cap_btn.h"
#include "services/parental_gate/fitted_text.h"
#include "shell/draw/safe_sprite.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/touch/btn_close.h"
#include "shell/transitions/screen_locker.h"

namespace lt {
namespace {

constexpr double gate_depth = -200;
constexpr int body_border = 112;
constexpr int task_color = 16423729;  // RGB 49, 155, 250

}  // namespace

void captcha_dlg::on_create() {
    mtObj::on_create();
    track_back_key = true;
    x = world().room_width() / 2;
    y = world().room_height() / 2;
    depth = gate_depth;
    if (SpriteId body = loadSprite("UI/dlg/dialog_body_1.png", "dialog_body_1")) {
        engine().gfx().sprites().set_nine_slice(body, body_border, body_border, body_border,
                                                body_border);
        set_sprite(body);
    }
    image_xscale = 1.2;
    image_yscale = 1;

    auto* locker = world().create<screen_locker>(x, y);
    locker->depth = gate_depth + 1;
    locker->visible = true;
    locker->obj = id();
    locker->ev = captcha_fail_event;
    ist = locker->id();

    auto* close = world().create<btn_close>(x + sprite_width() / 2 - 22,
                                            y - sprite_height() / 2 + 60, gate_depth - 1);
    close->obj = id();
    close->ev = captcha_fail_event;
    istt = close->id();

    Random& r = engine().random();
    num1 = static_cast<int>(r.irandom(10));
    num2 = static_cast<int>(r.irandom(10 - num1));
    num3 = num1 + num2;
    task_string = std::to_string(num1) + " + " + std::to_string(num2) + " = ?";

    const std::vector<int> values = answer_values();
    for (std::size_t i = 0; i < values.size(); ++i) {
        auto* b =
            world().create<capBtn>(290 + 150.0 * static_cast<double>(i), y + 110, gate_depth - 1);
        b->num = values[i];
        b->ind = std::to_string(values[i]);
        b->gate = id();
    }
    define_captcha_fonts();
}

std::vector<int> captcha_dlg::answer_values() const {
    std::vector<int> values{num3};
    Random& r = engine().random();
    while (values.size() < 4) {
        const int v = static_cast<int>(r.irandom(10));
        if (std::find(values.begin(), values.end(), v) == values.end()) values.push_back(v);
    }
    r.shuffle(values);
    return values;
}

void captcha_dlg::on_user_event(int n) {
    switch (n) {
        case captcha_answer_event:
            world().perform(this,
                            Event::user(otvet == num3 ? captcha_pass_event : captcha_fail_event));
            break;
        case captcha_pass_event:
            world().perform_user(obj, ev);
            close_all();
            break;
        case captcha_fail_event:
            if (fail_ev) world().perform_user(obj, *fail_ev);
            close_all();
            break;
        default:
            break;
    }
}

void captcha_dlg::on_back_key() {
    world().perform(this, Event::user(captcha_fail_event));
}

void captcha_dlg::close_all() {
    World& w = world();
    for (capBtn* b : w.all<capBtn>()) b->destroy();
    for (captcha_dlg* d : w.all<captcha_dlg>()) d->destroy();
    destroy();
}

void captcha_dlg::on_draw() {
    safe_draw_self(*this);
    draw_text_fitted(x + 15, y - 235.0 / 3, task_string, fnt_captcha_task, task_color,
                     sprite_width() - 20, sprite_height() - 20);
}

void captcha_dlg::on_destroy() {
    world().destroy(ist);
    world().destroy(istt);
    if (!metrics_event_array || metrics_event_array->empty()) return;
    std::vector<std::string> report = *metrics_event_array;
    report.back() += otvet == -1 ? "-1" : otvet == num3 ? "1" : "0";
    try {
        ez_send_event(report);
    } catch (const std::exception& e) {
        dlog(std::string("captcha_dlg : report failed : ") + e.what());
    }
}

void captcha(EntityId caller, int success_event, std::optional<int> fail_event,
             std::optional<std::vector<std::string>> metrics_event_array) {
    auto* gate = engine().world().create<captcha_dlg>(0, 0);
    gate->obj = caller;
    gate->ev = success_event;
    gate->fail_ev = fail_event;
    gate->metrics_event_array = std::move(metrics_event_array);
}

}  // namespace lt
