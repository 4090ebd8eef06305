#pragma once
// Sound effects and music through `snd`, only while the music switch `music` is 1. A name plays
// the file "sfx/<name>.ogg" as a stream held by a `snd_stream`; a sound asset (`menu_snd`,
// `actions_snd`) is opened once for the run and played. A sound session (`ss_start`, `ss_stop`)
// gathers the tracked effects of one game screen so that they stop with it; the music is never
// part of one.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/sound_session.h"
#include "platform/runtime/engine.h"

namespace lt {

// The music: two sound assets and the platformer's streamed track.
inline constexpr const char* menu_snd = "menu_snd";
inline constexpr const char* actions_snd = "actions_snd";
inline constexpr const char* platformer_music = "na_platformer_idle";

// The sound layer's state of one run.
class SoundLayer : public EngineService {
public:
    explicit SoundLayer(Engine& engine) : engine_(engine) {}

    static bool is_asset(std::string_view name);
    // The sound asset of a name, opened at its first use ("sfx/<name>.ogg"); invalid when the file
    // cannot be used (tried once a run).
    SoundId asset(std::string_view name);
    // The asset when it has been opened, without opening it.
    SoundId find_asset(std::string_view name) const;

    std::optional<SoundSession> session;  // made by the first ss_start
    std::optional<int> prev_insp;         // number of the last praise line

private:
    Engine& engine_;
    std::map<std::string, SoundId, std::less<>> assets_;
};

// Plays a sound asset or the effect of a name; the play, or an invalid one when `music` is 0, the
// name is empty or its file is missing. A tracked play joins the open sound session unless it is
// music.
PlayId snd(std::string_view sound, bool loop = false, int priority = 10, bool track = true);

// Opens a new sound session (an open one is emptied; its sounds play on).
void ss_start();
// Stops every sound of the session.
void ss_stop();

}  // namespace lt
