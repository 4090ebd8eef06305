// The picture's drawing through the colouring and hit shaders, its play toggle, and its saves:
// the colour map and the preview after each change, and the region pixel counts once.

#include <algorithm>

#include "curriculum/ui/help_hand.h"
#include "infinite_games/coloring/coloring_buttons.h"
#include "infinite_games/coloring/g15_coloring.h"
#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"
#include "services/analytics/game_events.h"
#include "shell/draw/draw_guard.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/sound/music_track.h"
#include "shell/sound/snd.h"

namespace lt {

namespace {

// The picture is shown on the 1024 x 575 stage; its preview is cut from a target of that size.
constexpr int stage_w = 1024, stage_h = 575;

}  // namespace

// The colours and the radius are arguments because save() draws with values of its own: the
// colours straight from colors[] and a radius as wide as the stage. The mix and the fade's centre
// and colour come from the picture's present state.
void g15_coloring::draw_picture(Gfx& gfx, const std::array<float, region_count * 3>& colours,
                                double radius) {
    gfx.set_shader(shd_coloring);
    gfx.set_uniform("v_colors", {colours.begin(), colours.end()});
    gfx.set_uniform("f_col_mix", {col_mix.begin(), col_mix.end()});
    gfx.set_uniform("i_fade_idx", {static_cast<float>(fade_idx)});
    gfx.set_uniform("v_centr", {static_cast<float>(fade_posx), static_cast<float>(fade_posy)});
    gfx.set_uniform("f_radius", {static_cast<float>(radius)});
    gfx.set_uniform("v_fadecol", {fade_col.begin(), fade_col.end()});
    gfx.set_sampler("s_grid", grid_sprite, 0, true);
    // Left, top, right and bottom of the picture on the stage, worked out from its centre.
    gfx.set_uniform("v_rect",
                    {static_cast<float>(x - spr_w / 2), static_cast<float>(y - spr_h / 2),
                     static_cast<float>(x + spr_w / 2), static_cast<float>(y + spr_h / 2)});
    skeleton()->draw(gfx, x, y, {image_xscale, image_yscale, image_angle, c_white, 1});
    gfx.reset_shader();
}

// Every region in its exact hit colour: the shader leaves no edge half way between two regions.
bool g15_coloring::render_hit() {
    Gfx& gfx = engine().gfx();
    // False tells gen_pix_count() that the target holds nothing worth counting.
    if (!gfx.active() || !skeleton()) return false;
    if (!gfx.target_exists(tap_target)) tap_target = gfx.create_target(tap_target_w, tap_target_h);
    return guarded_draw("coloring hit pass", [&] {
        gfx.set_target(tap_target);
        // The clear has alpha 0, and hit_region() asks for alpha 255, so bare background counts
        // for no region.
        gfx.clear(c_black, 0);
        gfx.set_shader(shd_hit);
        gfx.set_blend(Blend::Normal);
        skeleton()->draw(gfx, x, y, {image_xscale, image_yscale, image_angle, c_white, 1});
        gfx.reset_shader();
        gfx.reset_target();
    });
}

void g15_coloring::gen_pix_count() {
    if (!render_hit()) return;  // nothing is drawn: the counts wait for a run that draws
    Gfx& gfx = engine().gfx();
    const int w = gfx.target_width(tap_target), h = gfx.target_height(tap_target);
    // Counts over the whole target, its width serving as the stride. tap() reuses colors_count for
    // its small patch, so the full counts last in the saved file and not in this member.
    count_regions(gfx.read_target(tap_target), w, 0, 0, w, h, colors_count);
    PixelCounts counts;
    std::copy(colors_count.begin(), colors_count.end(), counts.begin());
    save_pixel_counts(numb, counts);
}

void g15_coloring::play_toggle() {
    SkeletonInstance* skel = skeleton();
    if (!skel) return;
    // Both directions pass through the rest pose, so playing starts at its first frame and
    // stopping leaves the picture on it.
    skel->set_animation("start", false);
    skel->set_frame(0);
    auto* play = world().first<g15_play_btn>();
    auto* clean = world().first<g15_clean_btn>();
    if (!live) {
        // Ready means a shown progress of 0.85: 9 of 10 regions give 0.9 x 0.9 + 0.04 = 0.85 and
        // may play, 8 of 10 give 0.76 and may not.
        if (!progress_ready(progress())) return;
        help_stop(id());
        if (play) {
            play->active = true;
            play->stop_pulse();
            play->show_icon(true);
        }
        // The clean button is off while the animation plays; the stopping branch below turns it on
        // again.
        if (clean) clean->active = false;
        live = true;
        image_speed = 1;
        sound = snd("coloring/snd_game5_" + numb + "_start");
        // The music is paused, not stopped, so the stopping branch can resume the same track.
        engine().audio().pause(music_ref(g().cur_music));
        ez_send_event("coloring_menu", "picture_" + numb, "5_play_animation");
        return;
    }
    mt_enable = true;
    if (play) {
        play->pulse_cd = seconds(5);
        play->show_icon(false);
    }
    if (clean) clean->active = true;
    live = false;
    freeze();
    engine().audio().stop(sound);
    music_resume(g().cur_music);
}

// Borrows the live skeleton for the preview: notes its animation and frame, draws the rest pose,
// then puts both back. Without active graphics the colour map is still written and the preview is
// left as it was.
void g15_coloring::save() {
    SkeletonInstance* skel = skeleton();
    if (!skel) return;
    // The preview always shows the rest pose.
    presave_ind = skel->frame();
    const std::string animation = skel->animation();
    skel->set_animation("start", false);
    skel->set_frame(0);
    save_colour_map(numb, colors);
    Gfx& gfx = engine().gfx();
    if (gfx.active()) {
        // Three floats per region, red, green, blue: region 5 fills entries 15 to 17. They come
        // from colors[], so a fade or hint flash under way does not lend its colour to the
        // preview.
        std::array<float, region_count * 3> shown{};
        for (int n = 0; n < region_count; ++n) {
            const auto rgb = norm_rgb_col(colors[static_cast<std::size_t>(n)]);
            std::copy(rgb.begin(), rgb.end(), shown.begin() + 3 * n);
        }
        // The target has the size of the stage so that the picture can be drawn at its usual x and
        // y. It lives for this one save and is freed below.
        const TargetId target = gfx.create_target(stage_w, stage_h);
        guarded_draw("coloring preview", [&] {
            gfx.set_target(target);
            gfx.clear(c_white, 1);
            // Alpha is masked off, so the 1 from the clear stays and soft edges in the picture
            // leave no holes in the preview.
            gfx.set_color_write(true, true, true, false);
            draw_picture(gfx, shown, 1024);
            gfx.reset_target();
        });
        // The cut is centred on the picture; save_preview() refuses pixels that do not have
        // exactly this width and height.
        const int left = static_cast<int>(x) - preview_width / 2;
        const int top = static_cast<int>(y) - preview_height / 2;
        save_preview(numb, gfx.read_target(target, left, top, preview_width, preview_height));
        gfx.free_target(target);
    }
    // The animation is restored before the frame, because the frame number belongs to that
    // animation.
    skel->set_animation(animation, animation != "start");
    skel->set_frame(presave_ind);
    logging(log_debug, "save_index=" + to_text(presave_ind));
    // Back to -1, which lets tap() accept taps again.
    presave_ind = -1;
}

}  // namespace lt
