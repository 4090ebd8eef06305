#include "bench/endless_games_bench.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_figures.h"
#include "bench/bench_play.h"
#include "infinite_games/assemble/assemble_control.h"
#include "infinite_games/assemble/assemble_letter.h"
#include "infinite_games/assemble/assemble_letter_empty.h"
#include "infinite_games/bath/bath_bubble.h"
#include "infinite_games/bath/bath_controller.h"
#include "platform/device/ad_service.h"
#include "platform/runtime/engine.h"
#include "platform/skeleton/skeleton.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"

namespace lt::bench {

namespace {

constexpr double finger_speed = 12;  // room units a frame

// The game run into the menu (the shared start), then into `room` with the game's tutorial
// already seen; the frames recorded from there on.
class GameRun {
public:
    GameRun(EngineOptions options, const char* room, const char* tutorial_flag)
        : engine_(game_in_menu(std::move(options))) {
        g().setting.set(tutorial_flag, 0);
        room_goto_ext(room);
        from_ = engine_->frame_stats().update_ms.size();
    }
    Engine& engine() { return *engine_; }
    // A frame; an interstitial on screen is closed as a child closes it.
    void frame() {
        AdService& ads = engine_->service<AdService>();
        if (ads.interstitial_on_screen()) ads.close_interstitial();
        engine_->run_frame();
    }
    bool run_until(const std::function<bool()>& done, int max_frames) {
        for (int i = 0; i < max_frames; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    void down(double x, double y) { finger_down(*engine_, x, y); }
    void move(double x, double y) { finger_move(*engine_, x, y); }
    void up() { engine_->input().touch_up(0); }
    void report(const std::string& name) {
        PlayedFrames played;
        played.add_since(engine_->frame_stats(), from_);
        played.print(name);
    }

private:
    std::unique_ptr<Engine> engine_;
    std::size_t from_ = 0;
};

// A finger carrying a letter from where it lies to a slot.
void drag(GameRun& run, double x0, double y0, double x1, double y1) {
    run.down(x0, y0);
    run.frame();
    const int steps = std::max(1, static_cast<int>(std::hypot(x1 - x0, y1 - y0) / finger_speed));
    for (int i = 1; i <= steps; ++i) {
        run.move(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
        run.frame();
    }
    run.up();
    run.frame();
}

// The loose letter that belongs in the first free slot, and that slot.
bool next_move(World& world, assemble_letter*& letter, assemble_letter_empty*& slot) {
    slot = nullptr;
    for (assemble_letter_empty* s : world.all<assemble_letter_empty>())
        if (!s->occupied && !s->fade && (!slot || s->position < slot->position)) slot = s;
    if (!slot) return false;
    for (assemble_letter* l : world.all<assemble_letter>())
        if (!l->hit && !l->fade && l->my_letter == slot->my_letter && l->image_alpha >= 1) {
            letter = l;
            return true;
        }
    return false;
}

}  // namespace

void assemble_bench(EngineOptions options) {
    GameRun run(options, "rm_game_assemble", "tutor_assemble");
    World& world = run.engine().world();
    for (int word = 0; word < 3; ++word) {
        run.run_until([&] { return assemble_ctl() && assemble_ctl()->stage == word; }, 2000);
        assemble_letter* letter = nullptr;
        assemble_letter_empty* slot = nullptr;
        while (run.run_until(
                   [&] {
                       return next_move(world, letter, slot) || !assemble_ctl() ||
                              assemble_ctl()->stage != word;
                   },
                   600) &&
               assemble_ctl() && assemble_ctl()->stage == word && next_move(world, letter, slot))
            drag(run, letter->x, letter->y, slot->x, slot->y);
    }
    run.run_until([&] { return assemble_ctl() && assemble_ctl()->stage == 3; }, 2000);
    run.report("assemble");
}

void bath_bench(EngineOptions options) {
    GameRun run(options, "rm_game_bath", "tutor_bath");
    run.run_until([] { return bath_ctl() != nullptr; }, 600);
    const EntityId round = bath_ctl()->id();
    World& world = run.engine().world();
    run.run_until(
        [&] {
            const bath_controller* ctl = bath_ctl();
            if (ctl && ctl->id() != round && world.count("swap_room") == 0) return true;
            for (bath_bubble* b : world.all<bath_bubble>()) {
                const SkeletonInstance* s = b->skeleton();
                if (b->carries_target() && s && s->animation() == "idle_2" && b->y > g().view_y) {
                    run.down(b->x, b->y);
                    run.frame();
                    run.up();
                    break;
                }
            }
            return false;
        },
        6000);
    run.report("bath");
}

}  // namespace lt::bench
