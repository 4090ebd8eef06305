// Sound effects and music: snd under the music switch, the stream holder's end, sound sessions
// that leave the music alone, the music switch, and the platformer's streamed track across room
// changes and pauses.

#include <gtest/gtest.h>

#include "platform/device/analytics_service.h"
#include "shell/globals.h"
#include "shell/rooms/room_change.h"
#include "shell/sound/music_track.h"
#include "shell/sound/snd.h"
#include "shell/sound/snd_stream.h"
#include "shell/sound/sound_toggles.h"
#include "tests/shell/sound_fixtures.h"

namespace lt::test {
namespace {

// Runs the whole game on tones of known length and checks when a sound starts, counts as playing,
// falls silent and is freed. The tests that follow each build a Settled, whose harness reads the
// one asset folder that fixtures() makes on first use and keeps for the process, so a test must
// not change those files. Sounds are started by snd or by a room's own music and read back from
// the Audio service, while holder_of leads from a play to the entity that keeps its stream.
const SoundFixtures& fixtures() {
    static const SoundFixtures f;
    return f;
}

// The game settled in a room on the fixture assets.
struct Settled {
    Harness h;
    // The harness is built first and then run until the room has settled, so a test can count
    // frames from its first line.
    explicit Settled(const std::string& room) : h(sound_options(fixtures(), room)) {
        run_until_settled(h, room);
    }
};

// Searches the live snd_stream entities. A null result means either that the play never had a
// holder or that the holder has ended, so tests check for a holder before they take its absence as
// the end.
snd_stream* holder_of(Harness& h, PlayId play) {
    for (snd_stream* s : h.all<snd_stream>())
        if (s->sound == play) return s;
    return nullptr;
}

TEST(Snd, PlaysEffectsAndTracksOnlyWhileTheMusicSwitchIsOn) {
    Settled run(quiet_room);
    Harness& h = run.h;
    Audio& audio = h.engine().audio();
    const PlayId pop = snd("pop");
    ASSERT_TRUE(pop);
    EXPECT_TRUE(audio.is_playing(pop));
    ASSERT_NE(holder_of(h, pop), nullptr) << "a named effect is a stream with its holder";
    EXPECT_TRUE(audio.is_playing(snd(menu_snd)));
    EXPECT_FALSE(snd("no_such_effect")) << "a missing file plays nothing";
    EXPECT_FALSE(snd(""));

    // The global is written directly, not through toggle_music, so it is snd's own look at the
    // switch that refuses the sound.
    g().music = 0;
    EXPECT_FALSE(snd("pop"));
    EXPECT_FALSE(snd(menu_snd));
    EXPECT_FALSE(snd(actions_snd, true, 1));
}

TEST(Snd, AStreamHolderFreesItsStreamOnTheTenthSilentStep) {
    Settled run(quiet_room);
    Harness& h = run.h;
    Audio& audio = h.engine().audio();
    const std::uint64_t start = h.frame();
    const PlayId pop = snd("pop");
    // The stream's id is copied while the holder lives, because it is needed for the length check
    // after the holder has gone.
    const SoundId stream = holder_of(h, pop)->stream;
    // The effect's last frame is start + 30; the holder then counts 10 silent steps.
    while (h.frame() < start + effect_length + 9) h.run_frames(1);
    // This is frame start + 39: 30 frames of sound and nine silent steps, one short of the
    // holder's end.
    EXPECT_FALSE(audio.is_playing(pop));
    EXPECT_NE(holder_of(h, pop), nullptr);
    h.run_frames(1);
    EXPECT_EQ(holder_of(h, pop), nullptr);
    EXPECT_EQ(audio.length(stream), 0) << "the stream is freed";

    // Paused, a sound still counts as playing.
    const PlayId loop = snd("pop", true);
    audio.pause(loop);
    // 60 frames is twice the effect's length and well past ten steps, so a holder that took a
    // pause for silence would be gone by now.
    h.run_frames(60);
    EXPECT_NE(holder_of(h, loop), nullptr);
    EXPECT_TRUE(audio.is_paused(loop));
}

TEST(Snd, ASessionStopsItsScreensEffectsAndNeverTheMusic) {
    Settled run(quiet_room);
    Harness& h = run.h;
    Audio& audio = h.engine().audio();
    const PlayId before = snd("pop", true);  // no session open yet
    ss_start();
    const PlayId tracked = snd("pop", true);
    // The false in the last place keeps this effect out of the open session, so ss_stop must pass
    // it by.
    const PlayId untracked = snd("pop", true, 10, false);
    const PlayId music = snd(menu_snd, true, 1);
    const PlayId platformer = snd(platformer_music, true, 1);
    ss_stop();
    EXPECT_FALSE(audio.is_playing(tracked));
    for (PlayId p : {before, untracked, music, platformer}) EXPECT_TRUE(audio.is_playing(p));
    EXPECT_TRUE(music_playing(g().cur_music)) << "the room's track plays on";

    ss_start();
    const PlayId next = snd("pop", true);
    ss_start();  // a new screen: the old session is emptied, its sounds play on
    // Stops only what the second session holds, which is nothing, so the sound of the first one
    // survives.
    ss_stop();
    EXPECT_TRUE(audio.is_playing(next));
}

TEST(Snd, TheMusicSwitchSilencesTheTracksWhichRunOn) {
    Settled run(quiet_room);
    Harness& h = run.h;
    Audio& audio = h.engine().audio();
    const SoundRef actions = music_ref({actions_snd});
    ASSERT_TRUE(audio.is_playing(actions));

    toggle_music();
    EXPECT_EQ(g().music, 0);
    // At 60 frames a second 300 ms is 18 frames. The gain is compared with exactly 0, so the fade
    // must be over by then.
    h.run_frames(18);  // 300 ms
    EXPECT_DOUBLE_EQ(audio.gain(actions), 0);
    EXPECT_TRUE(audio.is_playing(actions)) << "switched off, the track runs on silently";
    // The switch is also written to the saved settings, so it outlasts the run.
    EXPECT_EQ(h.engine().files().load_map("setting.map").map["music"], 0);

    toggle_music();
    h.run_frames(18);
    EXPECT_DOUBLE_EQ(audio.gain(actions), 1);
    EXPECT_EQ(g().cur_music, (MusicRef{actions_snd}));
    EXPECT_EQ(audio.playing_count(), 1) << "the running track is not started twice";

    // In the menu the switch starts the menu's track.
    room_goto_ext("rm_menu");
    run_until_settled(h, "rm_menu");
    toggle_music();
    // Stops the silenced track for good. If it still ran, switching on could merely raise its
    // gain, and the start of a new track would go untested.
    audio.stop(music_ref({menu_snd}));
    toggle_music();
    EXPECT_EQ(g().cur_music, (MusicRef{menu_snd}));
    EXPECT_TRUE(music_playing(g().cur_music));

    // Other events are filtered out, which leaves one report for each of the four toggles in
    // order: off, on, off, on.
    std::vector<std::string> reports;
    for (const auto& s : h.engine().service<AnalyticsService>().sent())
        if (s.event == "other" && s.params->find("settings_all") != std::string::npos)
            reports.push_back(*s.params);
    EXPECT_EQ(reports, (std::vector<std::string>{
                           R"({"inst_1.4.10+settings_all_sessions":{"music":{"off":"1"}}})",
                           R"({"inst_1.4.10+settings_all_sessions":{"music":{"on":"1"}}})",
                           R"({"inst_1.4.10+settings_all_sessions":{"music":{"off":"1"}}})",
                           R"({"inst_1.4.10+settings_all_sessions":{"music":{"on":"1"}}})"}));
}

TEST(Snd, ThePlatformerTrackLivesThroughTheRoomChangeAndIsFreedAfterIt) {
    Settled run("rm_game_platformer");
    Harness& h = run.h;
    Audio& audio = h.engine().audio();
    // Kept as a copy, since cur_music moves on to the next room's track while the old one must
    // still be recognised.
    const MusicRef track = g().cur_music;
    ASSERT_EQ(track.name, platformer_music);
    const PlayId play{track.handle};
    ASSERT_TRUE(audio.is_playing(play));
    const SoundId stream = holder_of(h, play)->stream;

    room_goto_ext("rm_game_tracing");
    h.run_until_room("rm_free_res", 5);
    EXPECT_EQ(g().cur_music, track) << "the track plays on through the pass-through room";
    EXPECT_TRUE(audio.is_playing(play));
    EXPECT_NE(holder_of(h, play), nullptr);

    run_until_settled(h, "rm_game_tracing");
    EXPECT_EQ(g().cur_music, (MusicRef{actions_snd}));
    EXPECT_FALSE(audio.is_playing(play));
    // Gives the holder the ten silent steps it counts before it frees the stream.
    h.run_frames(10);
    // The count is 0 although actions_snd is playing, as that track has no holder of its own.
    EXPECT_EQ(h.count("snd_stream"), 0) << "the stopped track's holder is gone";
    EXPECT_EQ(audio.length(stream), 0) << "and its stream freed";
    EXPECT_EQ(audio.playing_count(), 1);
}

TEST(Snd, APausedPlatformerTrackIsStillThereWhenTheAppControllerResumesIt) {
    Settled run("rm_game_platformer");
    Harness& h = run.h;
    Audio& audio = h.engine().audio();
    const MusicRef track = g().cur_music;
    const PlayId play{track.handle};
    audio.pause_all();  // as an interstitial does
    // Far more than the ten steps after which a silent stream is freed, so the holder must have
    // counted the pause as playing.
    h.run_frames(120);
    ASSERT_NE(holder_of(h, play), nullptr);

    room_goto_ext("rm_game_tracing");
    h.run_until_room("rm_free_res", 5);
    EXPECT_TRUE(audio.is_playing(play));
    EXPECT_FALSE(audio.is_paused(play)) << "resumed at the pass-through room's start";
    EXPECT_EQ(g().cur_music, track);
}

TEST(Snd, AFreedStreamLeavesNoMusicBehind) {
    Settled run("rm_game_platformer");
    Harness& h = run.h;
    Audio& audio = h.engine().audio();
    audio.stop(PlayId{g().cur_music.handle});  // as the voice limit would
    // After ten silent steps the holder ends, and cur_music must be cleared with it, or the next
    // room would take a dead handle for running music.
    h.run_frames(10);
    EXPECT_TRUE(g().cur_music.none());
    room_goto_ext(quiet_room);
    run_until_settled(h, quiet_room);
    EXPECT_EQ(g().cur_music, (MusicRef{actions_snd}));
    EXPECT_TRUE(music_playing(g().cur_music));
}

}  // namespace
}  // namespace lt::test
