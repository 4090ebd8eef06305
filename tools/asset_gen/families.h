#pragma once
// One function per asset family; each adds its jobs (and so its manifest entries) to the plan.

#include "tools/asset_gen/plan.h"

namespace lt::assets {

void add_buttons(AssetPlan& plan);        // UI/buttons/
void add_icons(AssetPlan& plan);          // UI/icons/, UI/icons/language/
void add_dialogs(AssetPlan& plan);        // UI/dlg/, UI/progress_bar/
void add_menu_art(AssetPlan& plan);       // the main menu's background and game row
void add_letter_map(AssetPlan& plan);     // UI/map/letters/
void add_shell_art(AssetPlan& plan);      // placeholder gear, hint hand, screen mask
void add_splash(AssetPlan& plan);         // UI/win_end/transition_letters.json
void add_ad_art(AssetPlan& plan);         // UI/ads/: the ad SDK stand-in's interstitial and banner
void add_age_gate_art(AssetPlan& plan);   // UI/age_gate/
void add_promo_art(AssetPlan& plan);      // promo/, UI/spromo/, UI/menu/crosspromo.json
void add_logo(AssetPlan& plan);           // UI/start/logo.json
void add_sound_effects(AssetPlan& plan);  // sfx/ effects
void add_music(AssetPlan& plan);          // sfx/ music tracks
void add_voice_lines(AssetPlan& plan);    // voice/<lang>/
void add_tracing_items(AssetPlan& plan);  // games/tracing/objects/: every word's picture
void add_character(AssetPlan& plan);      // character/: the games' shared character
void add_tracing_art(AssetPlan& plan);    // games/tracing/, background/bg_*
void add_props(AssetPlan& plan);          // the shared props: plate, empty letters, toilet, effects
void add_find_woods_art(AssetPlan& plan);  // games/find_woods/, sfx/na_bugs_*, na_baloons_2
void add_popit_art(AssetPlan& plan);      // infinite_games/popit/, sfx/na_pop_it_*
void add_bridge(AssetPlan& plan);         // games/bridge/, sfx/na_bridges_*
void add_race_art(AssetPlan& plan);       // infinite_games/race/, the race's sfx/
void add_platformer_art(AssetPlan& plan);  // games/platformer/, items/, sfx/na_platformer_*
void add_assemble_art(AssetPlan& plan);   // infinite_games/assemble/ and its sounds
void add_bath_art(AssetPlan& plan);       // games/bath/ and its sounds
void add_coloring_art(AssetPlan& plan);   // infinite_games/coloring/, sfx/ of colouring

// Every family: the whole plan.
AssetPlan build_plan();

}  // namespace lt::assets
