#include "letter_games/bridge/bridge_controller.h"

#include "curriculum/ui/help_hand.h"
#include "curriculum/ui/static_sprite.h"
#include "curriculum/use_counts.h"
#include "letter_games/bridge/bridge_assets.h"
#include "letter_games/bridge/bridge_character.h"
#include "letter_games/bridge/bridge_placement.h"
#include "letter_games/bridge/bridge_skeleton.h"
#include "letter_games/bridge/bridge_wood.h"
#include "letter_games/props/toilet.h"
#include "platform/runtime/engine.h"
#include "services/analytics/game_events.h"
#include "shell/draw/safe_sprite.h"
#include "shell/globals.h"
#include "shell/logging.h"
#include "shell/sound/fsnd.h"
#include "shell/sound/snd.h"
#include "shell/sound/voice_queue.h"
#include "shell/view/camera_control.h"

namespace lt {
namespace {

constexpr double depth_island = -1, depth_bridge = -2, depth_slot = -4, depth_wood = -5,
                 depth_rider = -6;
constexpr double wood_x = 190, wood_dx = 105, wood_y = 110;
constexpr double toilet_rise = 70;
constexpr double background_y = 288;
constexpr int hint_alarm = 10;
constexpr int key_q = 'q';

// The rider walks or a plank is held: no hint now.
bool busy() {
    const bridge_character* r = bridge_rider();
    if (r && r->on_path()) return true;
    for (const bridge_wood* w : engine().world().all<bridge_wood>())
        if (w->md) return true;
    return false;
}

}  // namespace

bridge_controller* bridge_control() {
    return engine().world().first<bridge_controller>();
}

void bridge_event(const std::string& value) {
    const bridge_controller* c = bridge_control();
    if (c && c->infinite_mode)
        ez_send_event("bridge", value);
    else
        ez_send_event("{letter}", "bridge", value);
}

void bridge_controller::on_create() {
    ss_start();
    Globals& gl = g();
    tutorial = gl.setting.number("tutor_bridge", 0) > 0.5;
    infinite_mode = gl.infinite_game;
    gl.infinite_game = false;
    symbol_name = infinite_mode ? get_unused_letter(false) : gl.current_letter;
    bridge_words = get_words_for_letter(symbol_name);
    background = load_bridge_background();
    if (const Sprite* bg = engine().gfx().sprites().get(background)) background_width = bg->width;

    world().create<bridge_character>(bridge_rider_x, bridge_rider_y, depth_rider);
    build_scene();
    for (int i = 0; i < bridge_word_count; ++i) {
        auto* w = world().create<bridge_wood>(gl.view_x + wood_x + wood_dx * i, wood_y, depth_wood);
        w->ind = i;
        w->my_letter = symbol_name;
        dress_plank(*w, symbol_name.empty() ? ' ' : symbol_name[0], "action_0", false);
    }
    set_custom_camera(512, 288, 1, gl.view_x, gl.view_x + background_width, gl.view_y, gl.view_y2);
    if (bridge_character* r = bridge_rider()) world().perform_user(r->id(), 1);
    if (tutorial)
        snd_qlfplay(id(), 1, {"g_bridges_tutor_1", "g_bridges_tutor_2"});
    else
        snd_lfplay("g_bridges_2");
    if (infinite_mode) {
        auto* t = world().create<toilet>(scene.islands.back().x, bridge_island_y - toilet_rise,
                                         depth_wood);
        world().perform(t, Event::user(0));
        dlog("INFINITE GAME BRIDGE");
    }
    bridge_event("1_enter");
}

void bridge_controller::build_scene() {
    const SpriteStore& store = engine().gfx().sprites();
    const SpriteId first = load_bridge_island(0);
    const Sprite* island = store.get(first);
    const double island_width = island ? island->width : 0;
    std::vector<int> lengths;
    std::vector<double> widths;
    std::vector<SpriteId> pictures;
    for (int b = 0; b < bridge_word_count; ++b) {
        const int n = static_cast<int>(bridge_words[static_cast<std::size_t>(b)].size());
        pictures.push_back(load_bridge_picture(b, n));
        const Sprite* s = store.get(pictures.back());
        lengths.push_back(n);
        widths.push_back(s ? s->width : 0);
    }
    scene = plan_bridges(island_width, lengths, widths);
    create_obj_sprite(scene.islands[0].x, scene.islands[0].y, first, depth_island);
    for (int b = 0; b < bridge_word_count; ++b) {
        dlog("SPAWN BRIDGE");
        const BridgeSpan& span = scene.bridges[static_cast<std::size_t>(b)];
        const ArcPoint& island_b = scene.islands[static_cast<std::size_t>(b) + 1];
        create_obj_sprite(span.x, span.y, pictures[static_cast<std::size_t>(b)], depth_bridge);
        create_obj_sprite(island_b.x, island_b.y, load_bridge_island(b + 1), depth_island);
        build_bridge(b, span);
    }
}

void bridge_controller::build_bridge(int b, const BridgeSpan& span) {
    const std::string& word = bridge_words[static_cast<std::size_t>(b)];
    std::size_t gap = word.find(symbol_name);
    if (gap == std::string::npos) {
        dlog("ERROR : bridge : no " + symbol_name + " in " + word);
        gap = 0;
    }
    for (std::size_t i = 0; i < span.slots.size() && i < word.size(); ++i) {
        auto* s = world().create<bridge_placement>(span.slots[i].x, span.slots[i].y, depth_slot);
        s->my_letter = bridge_letter_name(word[i]);
        s->ind = static_cast<int>(i);
        s->bridge_index = b;
        if (i == gap) {
            s->is_empty = true;
            s->my_letter = symbol_name;
            s->image_alpha = 0;
            s->set_sprite(load_bridge_gap());
        } else {
            dress_plank(*s, word[i], "idle_3", true);
        }
    }
}

void bridge_controller::on_user_event(int n) {
    if (n == 0) open_word();
    if (n == 1) demonstrate();
    if (n == 14) set_alarm(hint_alarm, seconds(g().help_timer));
}

void bridge_controller::open_word() {
    camera_control* cam = world().first<camera_control>();
    const bool tutorial_first = tutorial && current_word == 0;
    for (bridge_wood* w : world().all<bridge_wood>()) {
        if (w->placed) continue;
        if (cam) cam->remove_ui(CameraRef(w->id()));
        if (!tutorial_first) w->mt_enable = true;
    }
    for (bridge_placement* s : world().all<bridge_placement>()) s->start_show = true;
    if (!tutorial_first) on_user_event(14);
}

bool bridge_controller::hint_points(std::vector<double>& points, EntityId& plank) const {
    const bridge_wood* wood = nullptr;
    for (const bridge_wood* w : world().all<bridge_wood>())
        if (!w->placed && (!wood || w->ind < wood->ind)) wood = w;
    const bridge_placement* gap = nullptr;
    for (const bridge_placement* s : world().all<bridge_placement>())
        if (s->is_empty && s->bridge_index == current_word) gap = s;
    if (!wood || !gap) {
        dlog("bridge_controller : no plank or gap to show for word " +
             std::to_string(current_word));
        return false;
    }
    points = {wood->x, wood->y, gap->x, gap->y};
    plank = wood->id();
    return true;
}

bool bridge_controller::next_hint(std::vector<double>& points, EntityId& plank) {
    if (current_word >= bridge_word_count) return false;
    on_user_event(14);
    return !busy() && hint_points(points, plank);
}

void bridge_controller::demonstrate() {
    std::vector<double> points;
    EntityId plank;
    if (next_hint(points, plank)) show_help(points, "drag", {}, -1, plank);
}

void bridge_controller::hint() {
    std::vector<double> points;
    EntityId plank;
    if (!next_hint(points, plank)) return;
    show_help(points, "drag");
    snd_lfplay("g_bridges_2");
}

void bridge_controller::on_alarm(int n) {
    if (n == hint_alarm) hint();
}

void bridge_controller::on_key_press(int key) {
    if (key != key_q || !engine().device().is_desktop()) return;
    if (bridge_character* r = bridge_rider()) world().perform_user(r->id(), 0);
}

void bridge_controller::on_draw() {
    safe_draw_sprite(background, 0, g().view_x + background_width / 2, background_y);
}

void bridge_controller::on_room_end() {
    const std::string result = g().room_next_ == "rm_menu" ? "101_exit_fail" : "100_exit_success";
    bridge_event(result);
    bridge_event("102_exit");
}

void bridge_controller::on_destroy() {
    ss_stop();
}

}  // namespace lt
