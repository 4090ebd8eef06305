// Audio on OpenAL Soft's null driver, which mixes in real time without a sound card: a stream
// longer than its buffer queue plays to its end, damage inside a stream is skipped, a paused
// sound holds its position; and without any device the game runs silent.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_device.h"
#include "platform/core/log.h"
#include "tests/audio/audio_fixtures.h"

namespace {

using namespace std::chrono_literals;

struct OpenAlAudioTest : ::testing::Test {
    lt::Log log;
    lt::test::OggFixtures files;
    std::unique_ptr<lt::Audio> audio;

    void SetUp() override {
        log.set_echo(false);
        log.set_capture(true);
        setenv("ALSOFT_DRIVERS", "null", 1);
        std::string why;
        auto device = lt::make_openal_device(log, &why);
        ASSERT_TRUE(device) << why;
        audio = std::make_unique<lt::Audio>(std::move(device), log);
        ASSERT_STREQ(audio->device_name(), "openal");
    }
    // One paced frame.
    void frame() {
        audio->update(1.0 / 60);
        std::this_thread::sleep_for(16ms);
    }
};

TEST_F(OpenAlAudioTest, AStreamLongerThanItsQueuePlaysToTheEnd) {
    const lt::SoundId music =
        audio->open_stream(files.tone("music.ogg", {.seconds = 1.5, .channels = 2}));
    ASSERT_TRUE(music);
    EXPECT_DOUBLE_EQ(audio->length(music), 1.5);
    const lt::PlayId p = audio->play(music, false, 1);
    ASSERT_TRUE(p);
    double last = 0, furthest = 0;
    bool went_back = false;
    int frames = 0;
    for (; audio->is_playing(p) && frames < 600; ++frames) {
        const double pos = audio->position(p);
        went_back |= pos + 1e-6 < last;
        last = pos;
        furthest = std::max(furthest, pos);
        frame();
    }
    EXPECT_FALSE(audio->is_playing(p)) << "still playing after " << frames << " frames";
    EXPECT_FALSE(went_back) << "the position only moves forward";
    EXPECT_GT(furthest, 1.0) << "heard past the 0.74 s first queued";
    EXPECT_LE(furthest, 1.5);
    EXPECT_TRUE(log.captured().empty()) << log.captured().front();
}

TEST_F(OpenAlAudioTest, DamageInsideAStreamIsSkippedAndLoggedOnce) {
    std::string bytes = lt::encode_tone_ogg({.seconds = 8.0});
    std::vector<std::size_t> pages;
    for (auto at = bytes.find("OggS"); at != std::string::npos; at = bytes.find("OggS", at + 1))
        pages.push_back(at);
    ASSERT_GE(pages.size(), 5u);
    for (std::size_t i = pages[3] + 100; i < pages[3] + 164; ++i) bytes[i] ^= 0x33;
    const lt::SoundId torn = audio->open_stream(files.bytes("torn.ogg", bytes));
    ASSERT_TRUE(torn);
    const lt::PlayId p = audio->play(torn);
    audio->set_pitch(p, 4);  // eight seconds in two
    double furthest = 0;
    for (int frames = 0; audio->is_playing(p) && frames < 600; ++frames) {
        furthest = std::max(furthest, audio->position(p));
        frame();
    }
    EXPECT_FALSE(audio->is_playing(p));
    // The damaged page held 2.7 s to 5.5 s; positions behind it go on from 2.7 s.
    EXPECT_GT(furthest, 3.5) << "the audio behind the damage was played";
    ASSERT_EQ(log.captured().size(), 1u);
    EXPECT_NE(log.captured()[0].find("torn.ogg: damaged audio data, skipped"), std::string::npos)
        << log.captured()[0];
}

TEST_F(OpenAlAudioTest, ALoopingStreamAndAPausedSoundOnTheDevice) {
    const lt::SoundId fx = audio->load_sound(files.tone("fx.ogg", {.seconds = 1.0}));
    const lt::SoundId loop = audio->open_stream(files.tone("loop.ogg", {.seconds = 0.3}));
    ASSERT_TRUE(fx);
    ASSERT_TRUE(loop);
    const lt::PlayId a = audio->play(fx), l = audio->play(loop, true);
    for (int i = 0; i < 12; ++i) frame();
    audio->pause(a);
    const double held = audio->position(a);
    EXPECT_GT(held, 0.05);
    for (int i = 0; i < 12; ++i) frame();
    EXPECT_DOUBLE_EQ(audio->position(a), held);
    EXPECT_TRUE(audio->is_playing(a));
    audio->resume(a);
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_TRUE(audio->is_playing(l)) << "0.3 s looped through about 0.9 s";
    EXPECT_LT(audio->position(l), 0.3);
    audio->set_pitch(a, 2);
    audio->set_gain(a, 0.5, 100);
    for (int i = 0; i < 60 && audio->is_playing(a); ++i) frame();
    EXPECT_FALSE(audio->is_playing(a));
    audio->stop_all();
    EXPECT_EQ(audio->playing_count(), 0);
}

// OpenAL reads its driver list once per process, so this runs in a fresh one of its own.
void run_without_a_device() {
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    lt::Log log;
    log.set_echo(false);
    log.set_capture(true);
    const auto first = lt::make_audio(false, log);
    const auto second = lt::make_audio(false, log);
    const bool silent =
        std::string(first->device_name()) == "null" && std::string(second->device_name()) == "null";
    const bool said_once =
        log.captured().size() == 1 && log.captured()[0].find("runs silent") != std::string::npos;
    std::fprintf(stderr, "%s%s\n", silent ? "silent" : "not silent",
                 said_once ? ", said once" : ", not said once");
    std::exit(silent && said_once ? 0 : 1);
}

TEST(NoSoundDevice, TheGameRunsSilentOnTheNullDeviceAndSaysSoOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(run_without_a_device(), ::testing::ExitedWithCode(0), "silent, said once");
}

}  // namespace
