#pragma once
// The holder of one streamed effect or track played by `snd`: it frees the stream on the tenth
// step in a row that the sound is not playing (a paused sound still counts as playing). It lives
// through room changes, so a track that plays on into the next room keeps its holder, and it
// frees its stream at the latest when it is destroyed. When the freed stream was `cur_music`,
// `cur_music` becomes none.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/audio/audio.h"
#include "platform/engine/entity.h"

namespace lt {

class snd_stream : public Entity {
    LT_ENTITY(snd_stream, Entity)

    std::string sn_id;  // the effect's name
    SoundId stream;
    PlayId sound;     // the playing handle
    int np_cnt = 10;  // steps left before it frees itself while silent

    // Opens the file, plays it and keeps both; the play, or an invalid one (the holder is then
    // gone).
    PlayId start(const std::filesystem::path& file, std::string_view name, bool loop, int priority);

    void on_create() override { persistent = true; }
    void on_step() override;
    void on_destroy() override;
    void on_draw() override {}

private:
    void release();
};

}  // namespace lt
