/*
 * Keeps a short history of played sound names and prints it over the game picture. A name is put
 * in snd_to_add, user event 0 moves it into the queue, and the GUI draw joins the queue into one
 * text block, oldest name first.
 */
#include "devtools/overlays/sfx_drawer.h"

#include "platform/runtime/engine.h"
#include "platform/text/text_draw.h"

namespace lt {
namespace {
constexpr const char* sfx_font = "sfx_drawer_font";
}  // namespace

void sfx_drawer::on_user_event(int n) {
    if (n != 0) return;
    // Taking the name also empties the field, so a repeated event 0 without a new name adds no
    // line.
    std::string name = std::exchange(snd_to_add, {});
    if (name.empty()) return;
    snd_names.push_back(std::move(name));
    while (snd_names.size() > max_names) snd_names.pop_front();
}

void sfx_drawer::on_draw_gui() {
    TextDrawer& t = engine().service<TextDrawer>();
    if (!t.has_font(sfx_font)) t.define_font(sfx_font, 12, 0);
    // Font and alignment are state of the shared text service, so they are put back after drawing.
    const std::string old_font = t.font();
    const HAlign old_h = t.halign();
    const VAlign old_v = t.valign();
    t.set_font(sfx_font);
    t.set_align(HAlign::Left, VAlign::Bottom);
    std::string text = "sfx_played:";
    for (const std::string& name : snd_names) text += "\n" + name;
    const Rect app = engine().gfx().app_rect();
    const auto [left, bottom] = engine().window_to_gui(app.x, app.y + app.h);
    const double w = t.text_width(text, 200), h = t.text_height(text, 200);
    engine().gfx().draw_rect(left, bottom - h, left + w, bottom, c_black, 0.8);
    t.draw_text(left, bottom, text, make_color_rgb(255, 0, 0), 1, 1, 1, 0, 200);
    t.set_font(old_font);
    t.set_align(old_h, old_v);
}

void sfx_drawer_add(const std::string& name) {
    for (sfx_drawer* d : engine().world().all<sfx_drawer>()) {
        d->snd_to_add = name;
        engine().world().perform_user(d->id(), 0);
    }
}

}  // namespace lt
