#include "tools/asset_gen/families.h"

namespace lt::assets {

AssetPlan build_plan() {
    AssetPlan plan;
    add_buttons(plan);
    add_icons(plan);
    add_dialogs(plan);
    add_menu_art(plan);
    add_letter_map(plan);
    add_shell_art(plan);
    add_splash(plan);
    add_ad_art(plan);
    add_age_gate_art(plan);
    add_promo_art(plan);
    add_logo(plan);
    add_sound_effects(plan);
    add_music(plan);
    add_voice_lines(plan);
    add_character(plan);
    add_tracing_items(plan);
    add_tracing_art(plan);
    add_props(plan);
    add_find_woods_art(plan);
    add_popit_art(plan);
    add_bridge(plan);
    add_race_art(plan);
    add_platformer_art(plan);
    add_assemble_art(plan);
    add_bath_art(plan);
    add_coloring_art(plan);
    return plan;
}

}  // namespace lt::assets
