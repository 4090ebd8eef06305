// The picture's hint: the timer picks the first uncoloured region (from 1), which flashes grey
// three times while the hand taps well inside it with the voice line "g_coloring_3".

#include "infinite_games/coloring/coloring_hint.h"

#include <cmath>
#include <exception>

#include "curriculum/ui/help_hand.h"
#include "infinite_games/coloring/g15_coloring.h"
#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"
#include "shell/draw/draw_guard.h"
#include "shell/logging.h"
#include "shell/sound/fsnd.h"

namespace lt {

namespace {

// One step turns the flash by 9 degrees, so 60 steps make 540 degrees: three half waves of the
// sine, which is three flashes of 20 steps.
constexpr int flash_steps = 60;

}  // namespace

void g15_help_map::on_create() {
    depth = -1000;
}

void g15_help_map::on_destroy() {
    // render() makes this target and keeps it between hints, so it has to be released with the
    // entity.
    engine().gfx().free_target(help_sur);
}

void g15_help_map::copy_picture(const g15_coloring& picture) {
    set_sprite(picture.sprite());
    // The divisor must match the 8 in place_hint(), where one mask cell stands for 8 x 8 stage
    // units: 128 cells span 1024.
    image_xscale = picture.image_xscale / 8;
    image_yscale = picture.image_yscale / 8;
    image_speed = 0;
    if (SkeletonInstance* skel = skeleton()) {
        skel->set_animation("start", false);
        skel->set_frame(0);
    }
}

MaskGrid g15_help_map::render(const g15_coloring& picture, int region) {
    Gfx& gfx = engine().gfx();
    SkeletonInstance* skel = skeleton();
    if (!skel) return {};
    for (const std::string& slot : picture.slots_list) {
        // The other regions are opaque black, not hidden, so a piece drawn over the hinted region
        // also cuts it out of the mask. Slots with other names turn transparent and leave no mark.
        if (picture.hint_slot(slot, region))
            skel->set_slot_color(slot, c_white, 1);
        else
            skel->set_slot_color(slot, c_black, slot.starts_with("slot") ? 1 : 0);
    }
    if (!gfx.target_exists(help_sur)) help_sur = gfx.create_target(mask_side, mask_side);
    guarded_draw("coloring hint mask", [&] {
        gfx.set_target(help_sur);
        gfx.clear(c_black, 0);
        skel->draw(gfx, x, y, {image_xscale, image_yscale, 0, c_white, 1});
        gfx.reset_target();
    });
    return MaskGrid::from_pixels(gfx.read_target(help_sur));
}

bool g15_coloring::hint_slot(const std::string& slot, int region) const {
    // The whole part before the first underscore is compared: "slot5_b" gives "slot5" and matches
    // region 5, while "slot51" does not.
    return slot.substr(0, slot.find('_')) == "slot" + std::to_string(region);
}

void g15_coloring::choose_hint() {
    if (live) return;
    for (int n = 1; n < region_count; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (!slots_active[i] || colors[i] != c_white) continue;
        bool drawn = false;
        for (const std::string& slot : slots_list) drawn = drawn || hint_slot(slot, n);
        // A region with no matching slot would leave the mask empty, so the search moves on to the
        // next number.
        if (!drawn) continue;
        help_show = true;
        help_targ = n;
        help_count = flash_steps;
        world().perform(this, Event::user(5));
        return;
    }
}

void g15_coloring::step_flash() {
    if (!help_show) return;
    if (help_count > 0) {
        // At count 60 the angle is 540 degrees and v is 0; at 50 it is 450 degrees and v peaks at
        // 0.6, a grey of 0.4. The absolute value turns the negative half wave into a flash too.
        const float v = static_cast<float>(std::abs(std::sin(9 * help_count * M_PI / 180)) * 0.6);
        std::fill_n(col_tar.begin() + 3 * help_targ, 3, 1 - v);
        col_mix[static_cast<std::size_t>(help_targ)] = v;
        --help_count;
        return;
    }
    // The count has run out: the region goes back to plain white before the timer for the next
    // hint starts.
    set_region(help_targ, c_white, 0);
    help_show = false;
    set_hint_timer();
}

void g15_coloring::place_hint() {
    logging(log_debug, "HELP FOR INDEX: " + std::to_string(help_targ));
    auto* mask = world().get<g15_help_map>(help_map);
    if (!mask) return;
    try {
        const MaskGrid grid = mask->render(*this, help_targ);
        // The picture's bounds in mask cells: with x at 512 and a width of 700, the columns run
        // from floor(162 / 8) = 20 to floor(862 / 8) = 107.
        const CellBox box{static_cast<int>(std::floor((x - spr_w / 2) / 8)),
                          static_cast<int>(std::floor((x + spr_w / 2) / 8)),
                          static_cast<int>(std::floor((y - spr_h / 2) / 8)),
                          static_cast<int>(std::floor((y + spr_h / 2) / 8))};
        const auto cell = hint_cell(grid, box);
        if (!cell) return;
        // Back from mask cells to the stage: cell (64, 36) puts the hand at (512, 288).
        show_help({8.0 * (*cell)[0], 8.0 * (*cell)[1]});
        snd_lfplay("g_coloring_3");
    } catch (const std::exception& e) {
        dlog(std::string("coloring hint: ") + e.what());
    }
}

}  // namespace lt
