#include "infinite_games/coloring/g15_coloring.h"

#include <algorithm>

#include "infinite_games/coloring/coloring_buttons.h"
#include "infinite_games/coloring/coloring_hint.h"
#include "infinite_games/coloring/coloring_palette.h"
#include "platform/skeleton/skeleton.h"
#include "shell/draw/draw_guard.h"
#include "shell/draw/safe_sprite.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/rooms/room_change.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/sound/fsnd.h"
#include "shell/sound/music_track.h"
#include "shell/sound/snd.h"

namespace lt {

namespace {

constexpr double picture_scale = 0.7;

}  // namespace

void g15_coloring::on_create() {
    first_tap = true;
    metrics_ready_pic_send = true;
    image_xscale = image_yscale = picture_scale;
    mt_global = true;
    frame_sprite = loadSprite("infinite_games/coloring/spr_frame.png", "spr_coloring_frame");
    grid_sprite = loadSprite("infinite_games/coloring/spr_bgrid.png", "spr_coloring_bgrid");
    engine().gfx().sprites().ensure_own_texture(grid_sprite);  // it repeats
    numb.clear();
    live = false;
    presave_ind = -1;
    current_color = random_start_color();
    world().perform(this, Event::user(3));
    tap_target = engine().gfx().create_target(tap_target_w, tap_target_h);
    colors.fill(c_white);
}

void g15_coloring::on_user_event(int n) {
    switch (n) {
        case 0:
            build();
            break;
        case 1:
            save();
            break;
        case 2:
            play_toggle();
            break;
        case 3:
            shd_coloring = engine().gfx().shader("shd_coloring");
            shd_hit = engine().gfx().shader("shd_hit");
            break;
        case 4:
            undo();
            break;
        case 5:
            place_hint();
            break;
        case 6:
            snd_lfplay("g_coloring_4");
            break;
        default:
            break;
    }
}

void g15_coloring::on_alarm(int n) {
    if (n == 0 && !live) play_toggle();
    if (n == 1) choose_hint();
}

void g15_coloring::build() {
    // This picture's art stands a little lower in its frame.
    if (numb == "beach") {
        x = xstart + 4;
        y = ystart + 14;
    }
    set_sprite(loadSprite("infinite_games/coloring/anims/anim_scene_" + numb + ".json",
                          "spr_coloring_anim_" + numb));
    if (!read_regions()) {
        dlog("coloring: the picture \"" + numb + "\" has no regions to colour");
        room_goto_ext("rm_game_coloring_gallery");
        return;
    }
    skeleton()->set_animation("start", false);
    freeze();
    slots_tap_flag.fill(false);
    std::copy_n(slots_active.begin(), region_count, slots_tap_flag.begin());
    slots_tap_cnt = 0;
    tap_history.clear();
    for (int r = 0; r < region_count; ++r) set_region(r, c_white, 0);
    load_colour_map();
    if (const auto counts = load_pixel_counts(numb))
        std::copy(counts->begin(), counts->end(), colors_count.begin());
    else
        gen_pix_count();
    auto* mask = world().create<g15_help_map>(x / 8, y / 8);
    mask->copy_picture(*this);
    help_map = mask->id();
    set_hint_timer();
    note_first_open(numb, slots_tap_cnt);
}

bool g15_coloring::read_regions() {
    SkeletonInstance* skel = skeleton();
    if (!skel) return false;
    slots_list = skel->slot_names();
    slots_active.fill(false);
    for (const std::string& slot : slots_list) {
        const auto n = region_of_slot(slot);
        if (!n) {
            if (slot.starts_with("slot"))
                logging(log_warning, "coloring: " + numb + " slot " + slot +
                                         " has no region number 0..127 and is not coloured");
            continue;
        }
        slots_active[static_cast<std::size_t>(*n)] = true;
        skel->set_slot_color(slot, hit_color(*n), 1);
    }
    slots_cnt = static_cast<int>(std::count(slots_active.begin(), slots_active.end(), true));
    return slots_cnt > 0;
}

void g15_coloring::load_colour_map() {
    const ColourMapLoad stored = lt::load_colour_map(numb);
    for (int n = 0; n < region_count; ++n) {
        const auto i = static_cast<std::size_t>(n);
        colors[i] = stored.colors[i];
        const bool coloured = slots_active[i] && colors[i] != c_white;
        if (coloured) {
            ++slots_tap_cnt;
            slots_tap_flag[i] = false;
            tap_history.push_back(n);
        }
        set_region(n, colors[i], coloured ? 1.0f : 0.0f);
    }
    // An uncoloured picture has no preview (one left by a damaged map or a cut save goes).
    if (slots_tap_cnt == 0) delete_preview(numb);
}

void g15_coloring::set_region(int n, int color, float mix) {
    const auto rgb = norm_rgb_col(color);
    std::copy(rgb.begin(), rgb.end(), col_tar.begin() + 3 * n);
    col_mix[static_cast<std::size_t>(n)] = mix;
}

void g15_coloring::freeze() {
    image_speed = 0;
    if (SkeletonInstance* skel = skeleton()) skel->set_frame(0);
}

void g15_coloring::set_hint_timer() {
    set_alarm(1, seconds(coloring_hint_seconds));
}

void g15_coloring::on_step() {
    step_undo_fades();
    step_flash();
}

void g15_coloring::on_global_press() {
    tap(mt_mouse_x, mt_mouse_y);
}

void g15_coloring::on_animation_end() {
    if (!live) return;
    engine().audio().stop(sound);
    sound = snd("coloring/snd_game5_" + numb + "_idle");
    skeleton()->set_animation("idle", true);
    skeleton()->set_frame(0);
    if (auto* next = world().first<g15_next_btn>()) next->visible = true;
}

void g15_coloring::on_draw() {
    if (fade) {
        fade_rad *= 1.4;
        if (fade_rad > 1024) {
            fade = false;
            fade_idx = 255;
        }
    }
    if (skeleton())
        guarded_draw("coloring picture", [&] { draw_picture(engine().gfx(), col_tar, fade_rad); });
    safe_draw_sprite(frame_sprite, 0, xstart, ystart);
}

void g15_coloring::on_destroy() {
    Engine& e = engine();
    e.gfx().free_target(tap_target);
    e.audio().stop(sound);
    music_resume(g().cur_music);
    world().destroy(help_map);
    sprite_safe_delete(sprite());
}

}  // namespace lt
