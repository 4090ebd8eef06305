#pragma once
// The game's shared globals: one struct per engine, so every run (and every test) starts fresh.
// Start-up (`startupset`, `get_setting`) gives them their first values; names are the design's.
// State that only one subsystem uses lives in that subsystem's own service, not here.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/gfx/sprite.h"
#include "platform/runtime/engine.h"
#include "shell/settings/saved_map.h"

namespace lt {

// The music track playing now: a sound asset by name ("menu_snd", "actions_snd") or the playing
// handle of a streamed track ("na_platformer_idle"). None while `name` is empty.
struct MusicRef {
    std::string name;
    std::int64_t handle = -4;  // the stream's handle; -4 for a sound asset

    bool none() const { return name.empty(); }
    bool operator==(const MusicRef&) const = default;
};

struct Globals : EngineService {
    explicit Globals(Engine&) {}

    // ---- set by startupset, in its order ----
    double inter_timeout = 30;                // seconds between interstitials
    int os_config = 0;                        // store of the other-apps link: 1 on iOS
    int current_mediation = 0;                // ad adapter that init_ads creates
    bool ipromo_enabled = true;               // wave two creates ipromo_control (not on iOS)
    int debug_level = 3;                      // lowest level that `logging` prints
    bool is_debug_mode = false;               // developer drawing, switched by the console
    bool sfx_debug = false;                   // developer sound debugging
    int ad = 1;                               // the ads switch
    std::string room_next_;                   // target of the room change in progress; empty: none
    bool hello = true;                        // the main menu's greeting is still due
    std::filesystem::path project_directory;  // desktop builds: the developer editors write here
    std::vector<SpriteId> load_res;           // run-time sprites freed at the next room change
    int help_timer = 8;                       // seconds of idleness before a hint
    bool update_lang = false;                 // the language room must update the voice pack
    std::map<std::string, SpriteId> rendered_sprites_map;  // rendered UI texts by key
    std::vector<std::string> lang_list{"ru", "es", "de", "pt", "tr", "fr", "en"};
    double btnhome_pos[3] = {68, 67, -100};  // x, y and depth of the home button
    MusicRef cur_music;                      // the music track playing now
    std::vector<std::string> letters_order{"a", "s", "t", "i", "p", "n", "c", "k", "e",
                                           "h", "r", "m", "d", "g", "o", "l", "f", "w",
                                           "q", "u", "b", "j", "z", "v", "y", "x"};
    std::vector<std::string> coloring_lst{"balloon",         "beach",     "ox",   "lamb",
                                          "lemurs_and_crab", "piggy_dog", "seal", "space"};
    std::string cur_coloring;  // the colouring picture chosen last; empty until one is chosen
    int coloring_cnt = 8;
    std::string text_font_family;  // the native text renderer's family: "Roboto", "Helvetica"

    // ---- set by get_setting ----
    SavedMap setting{"setting.map"};
    SavedMap progress{"progress.map"};
    SavedMap updMap{"upd.map"};
    bool auto_lang = false;
    int music = 1;                   // 0 silences music and every sound effect
    int sound = 1;                   // 0 mutes voice lines
    std::string current_mod = "XX";  // language of texts and voices; "XX": none chosen
    int run_count = 0;               // launches including this one
    std::string current_letter = "a";
    bool infinite_game = false;  // the next bridge or platformer room runs endlessly
    std::vector<std::string> double_mode_rooms;

    // ---- the visible area, set by setup_view (room units; the stage is 1024 × 575) ----
    double game_width = 1024;  // 1024 .. 1440
    double game_height = 575;  // 575 .. 800
    double view_x = 0;         // left edge: (1024 - game_width) / 2
    double view_y = 0;         // top edge: (575 - game_height) / 2
    double view_x2 = 1024;     // right edge
    double view_y2 = 575;      // bottom edge
    double display_w = 1024;   // the drawing port in window pixels
    double display_h = 575;

    // ---- start-up and the app controller ----
    bool remote_init = false;  // remote configuration values have been applied
    std::string room_pre;      // the last room left other than rm_free_res and rm_inter

    // ---- the ads services, built by init_ads ----
    std::vector<std::string> ads_list;    // rooms with a banner
    std::vector<std::string> game_rooms;  // rooms whose home button passes an interstitial
    bool exit_rateus_shown = false;       // the first back key of the first session asked to rate

    // ---- the age gate ----
    // 0 nothing asked; 1 the ad SDK asked for the age (the next menu entry goes to the gate);
    // 2 the gate was sent for in this run.
    int show_age_window = 0;
};

// The running engine's globals.
Globals& g();

}  // namespace lt
