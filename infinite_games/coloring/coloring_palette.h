#pragma once
// The colouring screen's twelve palette colours (engine colour numbers) and their buttons'
// centres on the stage, and the palette button `g15_color_btn`: a blob of paint in its colour
// that selects it for the picture; the selected one wears a ring.

#include <array>

#include "shell/touch/btn.h"

namespace lt {

inline constexpr std::array<int, 12> coloring_palette{12333924, 16742337, 7542742,  3490034,
                                                      2194684,  62207,    90377,    2995737,
                                                      6421364,  15369056, 15458277, 12172307};
inline constexpr std::array<std::array<double, 2>, 12> coloring_palette_centres{{{820, 156.5},
                                                                                 {901, 140.5},
                                                                                 {806, 244.5},
                                                                                 {879, 219.5},
                                                                                 {953, 196.5},
                                                                                 {807, 323.5},
                                                                                 {887, 301.5},
                                                                                 {964, 268.5},
                                                                                 {806, 408.5},
                                                                                 {876, 377.5},
                                                                                 {963, 340.5},
                                                                                 {945, 408.5}}};

// A random palette colour to start a picture with, never the third.
int random_start_color();

class g15_color_btn : public btn {
    LT_ENTITY(g15_color_btn, btn)

    int ind = 0;  // its place in the palette; `col` is its colour
    bool selected = false;
    bool dev_mode = false;  // desktop layout mode: follows the finger, selects nothing
    SpriteId ring;          // drawn under it while selected

    void on_create() override;
    void on_left_press() override;
    void on_global_release() override;
    void on_step() override;
    void on_key_press(int key) override;
    void on_user_event(int n) override;
    void on_draw() override;
};

}  // namespace lt
