// The console's help texts and its overlay.

#include <algorithm>
#include <sstream>

#include "devtools/console/master.h"
#include "devtools/desktop/dev_mouse.h"
#include "platform/runtime/engine.h"
#include "platform/text/text_draw.h"
#include "shell/draw/draw_guard.h"
#include "shell/globals.h"
#include "shell/logging.h"

namespace lt {
namespace {

constexpr int red = make_color_rgb(255, 0, 0);
constexpr int yellow = make_color_rgb(255, 255, 0);
constexpr int wrap = 200;
constexpr const char* console_font = "master_font";

std::string number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// The console's font set for one drawing; the font before it comes back at the end.
class ConsoleText {
public:
    ConsoleText() : t_(engine().service<TextDrawer>()), old_(t_.font()) {
        if (!t_.has_font(console_font)) t_.define_font(console_font, 12, 0);
        t_.set_font(console_font);
    }
    ~ConsoleText() { t_.set_font(old_); }
    TextDrawer& operator*() { return t_; }

private:
    TextDrawer& t_;
    std::string old_;
};

}  // namespace

void master::rebuild_help() {
    const std::string confirm = "confirm   : ENTER \nmain menu : END ";
    const std::string input_name = "input instance name ";
    switch (menu) {
        case Menu::main:
            help = "create instance : 1 | destroy instances : 2 | focus instance : 3";
            break;
        case Menu::create:
            help = input_name + confirm;
            break;
        case Menu::destroy:
            help = input_name + "destroys ALL instances " + confirm;
            break;
        case Menu::focus:
            help = input_name + "or mouseover \n" + confirm;
            break;
        case Menu::chosen_list: {
            help = "choose the instance ";
            const std::size_t n = std::min<std::size_t>(9, focused_instances_array.size());
            for (std::size_t i = 0; i < n; ++i) {
                const Entity* e = world().get(focused_instances_array[i]);
                if (e == nullptr) continue;
                help += std::string(e->type_name()) + "_" + std::to_string(e->id().index) + "_" +
                        std::to_string(i + 1) + " ";
            }
            help += confirm;
            break;
        }
        case Menu::chosen_entity: {
            const Entity* e = chosen();
            if (e == nullptr) {
                help = "main menu : END ";
                break;
            }
            help = std::string(e->type_name()) + " \n";
            const std::pair<const char*, double> rows[] = {
                {"X            : ", e->x},
                {"Y            : ", e->y},
                {"image angle  : ", e->image_angle},
                {"image xscale : ", e->image_xscale},
                {"image yscale : ", e->image_yscale},
                {"image alpha  : ", e->image_alpha},
                {"depth        : ", e->depth},
                {"persistent   : ", e->persistent ? 1.0 : 0.0},
                {"visible      : ", e->visible ? 1.0 : 0.0}};
            for (const auto& [label, value] : rows) help += label + number(value) + " \n";
            help +=
                "get||set variable\t: 1 \nmove(HOLD)\t\t\t: 2 \ndestroy\t\t\t\t: 3 \n"
                "set_sprite_from_file : 4 \nupdate info : SPACE main menu : END ";
            break;
        }
        case Menu::variable:
            help = get_var ? var_name + " = " + inspector_text(*get_var) + " \n" +
                                 "input new value and press ENTER \n"
                           : "input var name and press ENTER ";
            help += "back to instance : END ";
            break;
    }
}

void master::on_draw() {
    if (!draw_coords) return;
    const auto [mx, my] = mouse_room();
    ConsoleText text;
    (*text).draw_text(mx, my + 20, number(mx) + " " + number(my), c_black);
}

void master::on_draw_gui() {
    if (!g().is_debug_mode) return;
    draw_overlay();
}

void master::draw_overlay() {
    Gfx& gfx = engine().gfx();
    ConsoleText font;
    TextDrawer& t = *font;
    const HAlign old_h = t.halign();
    const VAlign old_v = t.valign();
    t.set_align(HAlign::Left, VAlign::Top);
    t.draw_text(20, 400, "width : " + number(gfx.port_width()), red);
    const double help_w = std::max<double>(wrap, t.text_width(help, wrap));
    const double help_h = t.text_height(help, wrap);
    gfx.draw_rect(7, 7, 7 + help_w + 6, 7 + help_h + 36, c_black, 1);
    t.draw_text(10, 10, help, red, 1, 1, 1, 0, wrap);
    if (input) {
        const std::string shown = text + cursor;
        const double w = std::max<double>(wrap, t.text_width(shown));
        const double h = std::max<double>(t.text_height(shown), 12);
        const double top = 30 + help_h;
        gfx.draw_rect(10 - 3, top - 3, 10 + w + 3, top + h + 3, yellow, 1);
        gfx.draw_rect(10, top, 10 + w, top + h, c_white, 1);
        t.draw_text(10, top, shown, c_black);
    }
    // Plain variables, not a structured binding: the lambda below captures them.
    const auto mouse = mouse_room();
    const double mx = mouse.first, my = mouse.second;
    if (menu == Menu::chosen_entity) {
        guarded_draw("master alignment guide", [&] {
            const Entity* e = chosen();
            if (e == nullptr) return;
            for (Entity* other : world().all(e->type()))
                if (other->x == mx || other->y == my) {
                    const auto [ax, ay] = engine().room_to_window(other->x, other->y);
                    const auto [bx, by] = engine().room_to_window(mx, my);
                    const auto [gax, gay] = engine().window_to_gui(ax, ay);
                    const auto [gbx, gby] = engine().window_to_gui(bx, by);
                    gfx.draw_line(gax, gay, gbx, gby, 1, red, 1);
                }
        });
    }
    if (menu == Menu::chosen_list) {
        t.set_align(HAlign::Center, VAlign::Middle);
        for (std::size_t i = 0; i < focused_instances_array.size(); ++i) {
            const Entity* e = world().get(focused_instances_array[i]);
            if (e == nullptr) continue;
            const auto [wx, wy] = engine().room_to_window(e->x, e->y);
            const auto [gx, gy] = engine().window_to_gui(wx, wy);
            t.draw_text(gx, gy, std::to_string(i + 1), red);
        }
    }
    t.set_align(old_h, old_v);
}

}  // namespace lt
