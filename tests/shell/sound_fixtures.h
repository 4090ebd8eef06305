#pragma once
// Helpers of the sound tests: an asset folder of OGG tones of exact lengths (the music tracks, an
// effect and voice lines in English and German), a persistent entity that records the callbacks it
// receives by frame, and the game started in a room on those assets.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/game.h"
#include "platform/engine/entity.h"
#include "shell/rooms/room_change.h"
#include "tests/audio/audio_fixtures.h"
#include "tests/harness/harness.h"
#include "tests/shell/shell_fixtures.h"

namespace lt::test {

// Lengths in frames of the fixture files.
inline constexpr int short_line = 30;     // voice/en/line_30.ogg, g_bath_1, voice/de/hallo.ogg
inline constexpr int long_line = 60;      // voice/en/line_60.ogg
inline constexpr int effect_length = 30;  // sfx/pop.ogg

class SoundFixtures {
public:
    SoundFixtures() {
        for (const char* folder : {"sfx", "voice/en", "voice/de"})
            std::filesystem::create_directories(files_.dir() / folder);
        for (const char* track : {"menu_snd", "actions_snd", "na_platformer_idle"})
            files_.tone(std::string("sfx/") + track + ".ogg", {.seconds = 2.0});
        files_.tone("sfx/pop.ogg", {.seconds = effect_length / 60.0});
        for (const char* line :
             {"voice/en/line_30.ogg", "voice/en/g_bath_1.ogg", "voice/de/hallo.ogg"})
            files_.tone(line, {.seconds = short_line / 60.0});
        files_.tone("voice/en/line_60.ogg", {.seconds = long_line / 60.0});
        for (int n = 5; n <= 9; ++n)
            files_.tone("voice/en/inspiration_" + std::to_string(n) + ".ogg", {.seconds = 0.25});
    }
    const std::filesystem::path& dir() const { return files_.dir(); }

private:
    OggFixtures files_;
};

// Records each user event performed on it with the frame it came in.
class callback_probe : public Entity {
    LT_ENTITY(callback_probe, Entity)

    struct Call {
        int event;
        std::uint64_t frame;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;

    void on_create() override { persistent = true; }
    void on_user_event(int n) override { calls.push_back({n, world().frame()}); }
    void on_draw() override {}
};

inline void PrintTo(const callback_probe::Call& c, std::ostream* os) {
    *os << "event " << c.event << " at frame " << c.frame;
}

// A game room without a game in it: its music is the games' track and nothing else sounds.
inline constexpr const char* quiet_room = "rm_quiet_game";

// The whole game on the fixture assets, with the quiet room, settled in `room`.
inline HarnessOptions sound_options(const SoundFixtures& f, const std::string& room) {
    HarnessOptions o;
    o.assets_dir = f.dir();
    o.goto_room = room;
    o.register_types = [](Engine& e) {
        register_game(e);
        e.types().add<callback_probe>();
        e.rooms().add({.name = quiet_room, .setup = [] { game_room_init("", true); }});
    };
    return o;
}

}  // namespace lt::test
