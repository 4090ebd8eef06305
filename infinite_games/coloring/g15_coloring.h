#pragma once
// The colouring picture: an animated skeleton whose region slots the child fills with the
// selected colour, tap by tap, with undo, a play toggle that animates the finished picture, the
// hint, and the saves (colour map, pixel counts, preview). The colouring shader draws it from
// per-region colours and mixes; a tap is picked in a render target drawn through `shd_hit`.

#include <array>
#include <string>
#include <vector>

#include "infinite_games/coloring/coloring_regions.h"
#include "infinite_games/coloring/coloring_saves.h"
#include "platform/audio/audio.h"
#include "platform/gfx/gfx.h"
#include "shell/touch/mt_obj.h"

namespace lt {

class g15_coloring : public mtObj {
    LT_ENTITY(g15_coloring, mtObj)

    std::string numb;  // the picture's name, set before the build
    std::vector<std::string> slots_list;
    std::array<bool, 512> slots_active{};  // per region number: the picture has it
    int slots_cnt = 0;
    RegionColors colors{};                            // white: uncoloured
    std::array<bool, region_count> slots_tap_flag{};  // still uncoloured
    int slots_tap_cnt = 0;
    std::vector<int> tap_history;  // regions in the order of their first colouring
    int current_color = c_white;
    std::array<float, region_count * 3> col_tar{};  // what the shader shows per region
    std::array<float, region_count> col_mix{};      // how far (1 coloured, 0 not)
    // The spreading fill of the region just coloured.
    bool fade = false;
    int fade_idx = 255;  // 255: none
    std::array<float, 3> fade_col{1, 1, 1};
    double fade_rad = 0, fade_posx = 0, fade_posy = 0;
    // Undo fades running: frames left (from 15), the colour fading out, the region.
    struct CleanFade {
        int clean_count = 15, clean_color = c_white, clean_targ = 0;
    };
    std::vector<CleanFade> clean_fades;
    bool first_tap = true;
    bool metrics_ready_pic_send = true;
    bool live = false;        // the animation plays
    double presave_ind = -1;  // the frame kept while a save shows the rest pose; taps wait
    PlayId sound, cur_sound;
    const std::string snd_colloring = "snd_coloring";
    const std::string snd_cleaning = "snd_coloring_clear";
    const std::string snd_cleaning_long = "snd_coloring_clear_long";
    double spr_w = 700, spr_h = 404;    // the clip rectangle, centred on the picture
    int near_size = 50, mix_size = 20;  // the sides of the two pick patches
    RegionCounts colors_count{}, mix_col_idxs{};
    // The hint (coloring_hint.cpp).
    bool help_show = false;
    int help_targ = -1, help_count = 0;
    EntityId help_map;

    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_user_event(int n) override;
    void on_global_press() override;
    void on_animation_end() override;
    void on_draw() override;

    // Shown progress of the picture (0..1).
    double progress() const { return shown_progress(slots_tap_cnt, slots_cnt); }
    // Draws the picture at its pose through `shd_hit` into the tap target (1024 x 768, room
    // units); false when nothing is drawn (no GPU, no skeleton).
    bool render_hit();
    TargetId hit_target() const { return tap_target; }
    // The slot is one the hint shows for `region`: its name cut at the first "_" is "slot<N>".
    bool hint_slot(const std::string& slot, int region) const;

private:
    void build();
    bool read_regions();
    void load_colour_map();
    void tap(double tx, double ty);
    void colour_region(int n, double tx, double ty);
    void undo();
    void play_toggle();
    void save();
    void gen_pix_count();
    void draw_picture(Gfx& gfx, const std::array<float, region_count * 3>& colours, double radius);
    void set_region(int n, int color, float mix);
    void freeze();
    void step_undo_fades();
    void step_flash();
    void choose_hint();
    void place_hint();
    void set_hint_timer();

    TargetId tap_target;
    ShaderId shd_coloring, shd_hit;
    SpriteId frame_sprite, grid_sprite;
};

// The tap target's size: the stage in room units, with room for the tallest screens.
inline constexpr int tap_target_w = 1024, tap_target_h = 768;
// Hint timer and auto-play, in seconds.
inline constexpr double coloring_hint_seconds = 8;
inline constexpr double coloring_autoplay_seconds = 2.5;

}  // namespace lt
