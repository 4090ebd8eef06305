#pragma once
// The colouring gallery `rm_game_coloring_gallery`: the pictures of `coloring_lst` as framed
// previews, six to a page, with arrows and page dots; pages slide sideways with an eased motion.
// A picture the child has coloured shows its saved preview, the others their stock preview;
// tapping one opens it in `rm_game_coloring`.

#include <string>

#include "shell/touch/btn.h"

namespace lt {

class coloring_gallery_control : public Entity {
    LT_ENTITY(coloring_gallery_control, Entity)

    int horisontal_cnt = 3, vertical_cnt = 2;  // pictures a page: columns, rows
    int pages_count = 1;
    double pos = 0;       // the page shown, fractional while sliding
    double next_pos = 0;  // the page being slid to
    int max_steps = 15;
    int steps = 0;  // steps of the slide so far
    int move_direction = 1;
    double move_speed = 0.1;

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    // 0: build; 1: slide one page in `move_direction`.
    void on_user_event(int n) override;
    void on_room_end() override;
    void on_draw() override {}

private:
    void build();
    void place_pictures();
    void set_arrows(double page);
    void set_touch(bool on);
};

class coloring_gallery_btn : public btn {
    LT_ENTITY(coloring_gallery_btn, btn)

    std::string name;
    double clip[4] = {0, 0, 0, 0};  // left, top, right, bottom of what shows

    void on_create() override;
    // 0: load the preview; 15: open the picture.
    void on_user_event(int n) override;
    void on_draw() override;
};

class coloring_gallery_nav_btn : public btn {
    LT_ENTITY(coloring_gallery_nav_btn, btn)

    std::string nav_direction = "left";
    int value = -1;
    bool fade = false;  // it points past the first or last page
    double fade_vol = 0.1;

    void on_create() override;
    void on_left_press() override;
    void on_step() override;
    void on_key_press(int key) override;
    // 0: become the right arrow; 14: ask the controller to slide.
    void on_user_event(int n) override;
};

class coloring_gallery_page_indicator : public Entity {
    LT_ENTITY(coloring_gallery_page_indicator, Entity)

    int pages_count = 1;
    double space = 30;
    SpriteId dot_small, dot_big;

    void on_create() override;
    void on_draw() override;
};

}  // namespace lt
