// The picture's colouring by taps and its undo: a tap picks a region in the hit target, the
// region takes the selected colour with a fill spreading from the finger, and the clean button
// takes regions back in the reverse order of their first colouring, each fading out.

#include <algorithm>
#include <cmath>

#include "curriculum/ui/help_hand.h"
#include "infinite_games/coloring/coloring_buttons.h"
#include "infinite_games/coloring/coloring_progress.h"
#include "infinite_games/coloring/g15_coloring.h"
#include "platform/runtime/engine.h"
#include "services/analytics/game_events.h"
#include "shell/globals.h"
#include "shell/sound/fsnd.h"
#include "shell/sound/snd.h"

namespace lt {

namespace {

// An undone region takes this many calls of step_undo_fades() to reach white.
constexpr int undo_fade_frames = 15;

void set_clean_active(World& world, bool on) {
    if (auto* clean = world.first<g15_clean_btn>()) clean->active = on;
}

}  // namespace

void g15_coloring::tap(double tx, double ty) {
    // presave_ind differs from -1 while save() has the skeleton in its rest pose, and taps are
    // refused for that time.
    if (!skeleton() || presave_ind != -1) return;
    if (std::abs(tx - x) > 335 || std::abs(ty - y) > 187) return;
    // The hit target is redrawn for the tap because the patch read below must show the skeleton's
    // present pose.
    render_hit();
    Gfx& gfx = engine().gfx();
    // The patch is centred on the finger: with a side of 50, a tap at 512.7 reads columns 487 to
    // 536.
    const int left = static_cast<int>(std::floor(tx)) - near_size / 2;
    const int top = static_cast<int>(std::floor(ty)) - near_size / 2;
    const std::vector<std::uint8_t> near =
        gfx.read_target(tap_target, left, top, near_size, near_size);
    save_debug_near(near, near_size);
    // Margin of the inner patch within the outer one: (50 - 20) / 2 = 15, so it covers columns 15
    // to 34. Both counts come from the same pixels.
    const int inner = (near_size - mix_size) / 2;
    count_regions(near, near_size, 0, 0, near_size, near_size, colors_count);
    count_regions(near, near_size, inner, inner, mix_size, mix_size, mix_col_idxs);
    std::array<bool, region_count> present{};
    std::copy_n(slots_active.begin(), region_count, present.begin());
    const auto winner = pick_region(mix_col_idxs, colors_count, present);
    // No region under the finger, or one that already has the selected colour, changes nothing: no
    // sound, no save and no history entry.
    if (!winner || colors[static_cast<std::size_t>(*winner)] == current_color) return;
    colour_region(*winner, tx, ty);
}

void g15_coloring::colour_region(int n, double tx, double ty) {
    const auto i = static_cast<std::size_t>(n);
    const std::string group = "picture_" + numb;
    if (first_tap) {
        first_tap = false;
        ez_send_event("coloring_menu", group, "3_start_coloring");
        if (const auto started = raise_picture_progress(numb, coloring_started))
            ez_send_event("coloring_menu", "start_picture", *started);
    }
    if (!engine().audio().is_playing(cur_sound)) cur_sound = snd(snd_colloring);
    fade = true;
    fade_idx = n;
    // The fade starts from the old colour, so it must be read before colors[i] is overwritten
    // below.
    fade_col = norm_rgb_col(colors[i]);
    fade_rad = 8;
    fade_posx = tx;
    fade_posy = ty;
    colors[i] = current_color;
    // The flash is cleared before the tapped region is set: when both are the same region, the new
    // colour has to be written last.
    if (help_show) {
        help_show = false;
        set_region(help_targ, c_white, 0);
    }
    help_stop(id());
    set_region(n, current_color, 1);
    set_hint_timer();
    world().perform(this, Event::user(1));
    // An undo fade still running on this region would go on writing col_tar and col_mix, and would
    // wash the new colour out to white.
    std::erase_if(clean_fades, [n](const CleanFade& f) { return f.clean_targ == n; });
    set_clean_active(world(), true);
    // The flag is set until the region's first colouring and again after its undo. Recolouring
    // therefore adds no entry, and tap_history holds a region at most once.
    if (slots_tap_flag[i]) {
        slots_tap_flag[i] = false;
        tap_history.push_back(n);
        ++slots_tap_cnt;
        if (slots_tap_cnt == slots_cnt) {
            set_alarm(0, seconds(coloring_autoplay_seconds));
            if (g().sound) randomInsp(id(), 6, 10);
            set_clean_active(world(), false);
        } else {
            set_hint_timer();
        }
    }
    // Sent once when the picture becomes ready. undo() arms it again if the progress falls back
    // below the threshold, but raise_picture_progress() still counts the picture a single time.
    if (metrics_ready_pic_send && progress_ready(progress())) {
        metrics_ready_pic_send = false;
        ez_send_event("coloring_menu", group, "4_coloring_ready");
        if (const auto finished = raise_picture_progress(numb, coloring_ready))
            ez_send_event("coloring_menu", "end_picture", *finished);
    }
}

void g15_coloring::undo() {
    if (tap_history.empty()) return;
    if (auto* next = world().first<g15_next_btn>()) next->hide();
    set_alarm(0, 0);
    // While the animation plays, play_toggle() takes its stopping branch, which brings back the
    // rest pose and the music before a region is taken away.
    if (live) play_toggle();
    const int n = tap_history.back();
    tap_history.pop_back();
    const auto i = static_cast<std::size_t>(n);
    // The fade keeps its own copy of the colour, since colors[i] turns white on the next line.
    clean_fades.push_back({undo_fade_frames, colors[i], n});
    colors[i] = c_white;
    world().perform(this, Event::user(1));
    // The region counts as never coloured again, which keeps slots_tap_cnt in step with the length
    // of tap_history.
    slots_tap_flag[i] = true;
    --slots_tap_cnt;
    if (auto* bar = world().first<g15_progress>()) world().perform(bar, Event::user(1));
    help_stop(id());
    set_hint_timer();
    // With the last region undone the picture is as good as untouched: its preview goes, and the
    // all-white map is stored as an empty one.
    if (slots_tap_cnt == 0) {
        delete_preview(numb);
        RegionColors white;
        white.fill(c_white);
        save_colour_map(numb, white);
    }
    if (!progress_ready(progress())) metrics_ready_pic_send = true;
}

void g15_coloring::step_undo_fades() {
    for (CleanFade& f : clean_fades) {
        --f.clean_count;
        // The share of the old colour left runs from 14/15 down to 0. A channel of 0.2 shows 1 -
        // 0.8 x 14/15 = 0.25 on the first step and 1 on the last.
        const float a = static_cast<float>(f.clean_count) / undo_fade_frames;
        const auto faded = norm_rgb_col(f.clean_color);
        for (int c = 0; c < 3; ++c)
            col_tar[static_cast<std::size_t>(3 * f.clean_targ + c)] = 1 + (faded[c] - 1) * a;
        col_mix[static_cast<std::size_t>(f.clean_targ)] = a;
    }
    // Finished fades are removed after the loop, once their last step has written pure white and a
    // mix of 0.
    std::erase_if(clean_fades, [](const CleanFade& f) { return f.clean_count <= 0; });
}

}  // namespace lt
