#include "infinite_games/coloring/g15_control.h"

#include <algorithm>

#include "curriculum/ui/help_hand.h"
#include "infinite_games/coloring/coloring_buttons.h"
#include "infinite_games/coloring/coloring_saves.h"
#include "infinite_games/coloring/g15_coloring.h"
#include "platform/runtime/engine.h"
#include "services/ads/show_inter.h"
#include "services/analytics/game_events.h"
#include "shell/draw/safe_sprite.h"
#include "shell/globals.h"
#include "shell/rooms/sprite_cache.h"
#include "shell/sound/fsnd.h"
#include "shell/sound/music_track.h"
#include "shell/sound/snd.h"
#include "shell/transitions/trans_fade.h"

namespace lt {

namespace {

constexpr double button_depth = -3;

}  // namespace

std::string next_coloring(const std::vector<std::string>& pictures, const std::string& current) {
    if (pictures.empty()) return current;
    for (const std::string& p : pictures)
        if (!preview_exists(p)) return p;
    const auto at = std::find(pictures.begin(), pictures.end(), current);
    const std::size_t i =
        at == pictures.end() ? 0 : static_cast<std::size_t>(at - pictures.begin());
    return pictures[(i + 1) % pictures.size()];
}

void g15_control::on_create() {
    ss_start();
    background = loadSprite("infinite_games/coloring/spr_bg.png", "spr_coloring_bg");
    // A room entered without a chosen picture shows the first one.
    const std::vector<std::string>& pictures = g().coloring_lst;
    if (std::find(pictures.begin(), pictures.end(), g().cur_coloring) == pictures.end() &&
        !pictures.empty())
        g().cur_coloring = pictures.front();
    build();
}

void g15_control::on_user_event(int n) {
    switch (n) {
        case 0:
            build();
            break;
        case 1:
            next_picture();
            break;
        case 2: {
            const auto& centre = color_btn_coord[static_cast<std::size_t>(
                engine().random().irandom(static_cast<long>(color_btn_coord.size()) - 1))];
            if (g().sound) {
                show_help({centre[0], centre[1]});
                snd_lfplay("g_coloring_2", id(), 3);
            } else {
                show_help({centre[0], centre[1]}, "click", HelpCallback{id()}, 3);
            }
            break;
        }
        case 3:
            if (auto* p = world().first<g15_coloring>()) {
                p->mt_enable = true;
                p->set_alarm(1, 1);
            }
            break;
        default:
            break;
    }
}

void g15_control::build() {
    World& w = world();
    for (const char* type : {"g15_coloring", "g15_color_btn", "g15_progress", "g15_play_btn",
                             "g15_clean_btn", "g15_next_btn"})
        for (Entity* e : w.all(type)) e->destroy();
    auto* picture = w.create<g15_coloring>(coord[0], coord[1], -1);
    picture->numb = g().cur_coloring;
    w.perform(picture, Event::user(0));
    if (!picture->alive() || w.room_change_pending()) return;  // it could not be shown
    for (std::size_t i = 0; i < colors.size(); ++i) {
        auto* b = w.create<g15_color_btn>(color_btn_coord[i][0], color_btn_coord[i][1], -1);
        b->ind = static_cast<int>(i);
        b->col = colors[i];
        b->image_blend = colors[i];
        b->selected = colors[i] == picture->current_color;
    }
    w.create<g15_progress>(progress_coord[0], progress_coord[1], -2);
    w.create<g15_play_btn>(coord[0] + 335, progress_coord[1], button_depth);
    w.create<g15_clean_btn>(coord[0] - 340, coord[1] + 190, button_depth);
    w.create<g15_next_btn>(coord[0] + 340, coord[1] + 185, button_depth);
    if (iteration == 0 && picture->slots_tap_cnt == 0) {
        picture->mt_enable = false;
        picture->set_alarm(1, 0);
        snd_lfplay("g_coloring_1", id(), 2, 10);
    }
    ez_send_event("coloring_menu", "picture_" + picture->numb, "2_enter");
}

void g15_control::next_picture() {
    ++iteration;
    music_resume(g().cur_music);
    g().cur_coloring = next_coloring(g().coloring_lst, g().cur_coloring);
    if (!show_inter(true, id(), 0)) trans_fade(0.1);
}

void g15_control::on_draw() {
    safe_draw_sprite(background, 0, 512, 288);
}

void g15_control::on_destroy() {
    ss_stop();
    if (music_paused(g().cur_music)) music_resume(g().cur_music);
}

}  // namespace lt
