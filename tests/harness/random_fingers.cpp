#include "tests/harness/random_fingers.h"

#include "shell/globals.h"

namespace lt::test {

void RandomFingers::step() {
    for (int d = 0; d < Input::device_count; ++d) {
        const double c = chance();
        if (!held_[d] && c < (d == 0 ? 0.15 : 0.03)) {
            const Globals& gl = g();
            x_[d] = gl.view_x + chance() * gl.game_width;
            y_[d] = gl.view_y + chance() * gl.game_height;
            h_.touch_down(d, x_[d], y_[d]);
            held_[d] = true;
        } else if (held_[d] && c < 0.25) {
            h_.touch_up(d);
            held_[d] = false;
        } else if (held_[d] && c < 0.6) {
            x_[d] += (chance() - 0.5) * 80;
            y_[d] += (chance() - 0.5) * 80;
            h_.touch_move(d, x_[d], y_[d]);
        }
    }
}

void RandomFingers::lift_all() {
    for (int d = 0; d < Input::device_count; ++d)
        if (held_[d]) {
            h_.touch_up(d);
            held_[d] = false;
        }
}

const std::vector<std::string>& rooms_but_start() {
    static const std::vector<std::string> rooms = [] {
        Harness h(HarnessOptions{.start = false});
        std::vector<std::string> out;
        for (const std::string& room : h.engine().rooms().names())
            if (room != "rm_start") out.push_back(room);
        return out;
    }();
    return rooms;
}

}  // namespace lt::test
