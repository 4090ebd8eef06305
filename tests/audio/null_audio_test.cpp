// Audio on the null device: plays end on the frame their length and pitch give, pause holds the
// position, fades land on their frame, the voice limit evicts by priority, and broken files fail
// at once without a crash.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/ogg_file.h"
#include "platform/audio/sound_session.h"
#include "platform/core/log.h"
#include "tests/audio/audio_fixtures.h"
#include "tests/harness/harness.h"

namespace {

constexpr double frame = 1.0 / 60;

struct NullAudioTest : ::testing::Test {
    lt::Log log;
    lt::test::OggFixtures files;
    lt::Audio audio{lt::make_null_device(), log};

    NullAudioTest() {
        log.set_echo(false);
        log.set_capture(true);
    }

    lt::SoundId sound(const std::string& name, double seconds = 1.0) {
        return audio.load_sound(files.tone(name, {.seconds = seconds}));
    }
    lt::SoundId stream(const std::string& name, double seconds = 1.0) {
        return audio.open_stream(files.tone(name, {.seconds = seconds, .channels = 2}));
    }
    // Frames run until the play has stopped (it is checked before each frame).
    int frames_playing(lt::PlayId play, int max_frames = 1000) {
        int n = 0;
        while (audio.is_playing(play) && n < max_frames) {
            audio.update(frame);
            ++n;
        }
        return n;
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) audio.update(frame);
    }
    int log_lines_with(const std::string& text) const {
        int n = 0;
        for (const auto& l : log.captured()) n += l.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(NullAudioTest, APlayEndsOnTheFrameItsLengthAndPitchGive) {
    struct Case {
        const char* what;
        bool stream;
        double seconds, pitch;
        bool pitch_on_sound;
        int frames;
    } cases[] = {
        {"1 s sound", false, 1.0, 1, false, 60},
        {"1 s stream", true, 1.0, 1, false, 60},
        {"1 s sound at pitch 2", false, 1.0, 2, false, 30},
        {"1 s stream at pitch 2", true, 1.0, 2, false, 30},
        {"1 s sound, its sound at pitch 2", false, 1.0, 2, true, 30},
        {"0.5 s sound at pitch 0.5", false, 0.5, 0.5, false, 60},
        {"0.25 s stream", true, 0.25, 1, false, 15},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "tone" + std::to_string(n++) + ".ogg";
        const lt::SoundId s = c.stream ? stream(name, c.seconds) : sound(name, c.seconds);
        ASSERT_TRUE(s) << c.what;
        EXPECT_DOUBLE_EQ(audio.length(s), c.seconds) << c.what;
        const lt::PlayId p = audio.play(s);
        ASSERT_TRUE(p) << c.what;
        if (c.pitch_on_sound)
            audio.set_pitch(s, c.pitch);
        else
            audio.set_pitch(p, c.pitch);
        EXPECT_DOUBLE_EQ(audio.position(p), 0) << c.what;
        run(c.frames / 2);
        EXPECT_NEAR(audio.position(p), c.frames / 2 * frame * c.pitch, 1e-9) << c.what;
        EXPECT_TRUE(audio.is_playing(s)) << c.what;
        EXPECT_EQ(frames_playing(p) + c.frames / 2, c.frames) << c.what;
        EXPECT_FALSE(audio.is_playing(s)) << c.what;
        EXPECT_EQ(audio.position(p), 0) << c.what;
        EXPECT_FALSE(audio.sound_of(p)) << c.what;
    }
    EXPECT_EQ(audio.playing_count(), 0);
}

TEST_F(NullAudioTest, ALoopingPlayWrapsAroundAndPlaysOn) {
    const lt::SoundId s = sound("loop.ogg");
    const lt::PlayId p = audio.play(s, true);
    run(90);
    EXPECT_TRUE(audio.is_playing(p));
    EXPECT_NEAR(audio.position(p), 0.5, 1e-9);
    run(30);
    EXPECT_NEAR(audio.position(p), 0.0, 1e-9);
    audio.stop(p);
    EXPECT_FALSE(audio.is_playing(s));
}

TEST_F(NullAudioTest, PauseAndResumeHoldThePosition) {
    const lt::SoundId a = sound("a.ogg"), b = stream("b.ogg", 2.0);
    const lt::PlayId pa = audio.play(a), pb = audio.play(b);
    run(15);
    audio.pause(pa);
    run(30);
    EXPECT_TRUE(audio.is_paused(pa));
    EXPECT_TRUE(audio.is_paused(a));
    EXPECT_TRUE(audio.is_playing(pa)) << "a paused play still holds its voice";
    EXPECT_NEAR(audio.position(pa), 0.25, 1e-9);
    EXPECT_NEAR(audio.position(pb), 0.75, 1e-9);
    audio.resume(a);
    EXPECT_FALSE(audio.is_paused(pa));
    EXPECT_EQ(frames_playing(pa), 45);

    // Around an interstitial: everything holds, then goes on from where it was.
    const lt::PlayId pa2 = audio.play(a);
    run(6);
    audio.pause_all();
    run(100);
    EXPECT_TRUE(audio.is_playing(pb));
    EXPECT_NEAR(audio.position(pb), 1.6, 1e-9);
    EXPECT_NEAR(audio.position(pa2), 0.1, 1e-9);
    audio.resume_all();
    EXPECT_EQ(frames_playing(pb), 24);
    EXPECT_EQ(frames_playing(pa2), 54 - 24);
}

// Records what the device is told, over the null device's positions.
struct VoiceRecord {
    float gain = -1, pitch = -1;
    bool paused = false;
};

class RecordingVoice final : public lt::DeviceVoice {
public:
    RecordingVoice(std::unique_ptr<lt::DeviceVoice> inner, VoiceRecord* record, float gain)
        : inner_(std::move(inner)), record_(record) {
        record_->gain = gain;
    }
    void set_gain(float g) override { record_->gain = g; }
    void set_pitch(float p) override {
        record_->pitch = p;
        inner_->set_pitch(p);
    }
    void set_paused(bool p) override {
        record_->paused = p;
        inner_->set_paused(p);
    }
    void update(double dt) override { inner_->update(dt); }
    bool ended() const override { return inner_->ended(); }
    double position() const override { return inner_->position(); }

private:
    std::unique_ptr<lt::DeviceVoice> inner_;
    VoiceRecord* record_;
};

class RecordingDevice final : public lt::AudioDevice {
public:
    std::vector<std::unique_ptr<VoiceRecord>> voices;
    const char* name() const override { return "recording"; }
    std::unique_ptr<lt::DeviceSample> make_sample(const lt::Pcm& pcm, std::string* e) override {
        return null_->make_sample(pcm, e);
    }
    std::unique_ptr<lt::DeviceVoice> play_sample(const lt::DeviceSample& s, double seconds,
                                                 const lt::VoiceStart& start,
                                                 std::string* e) override {
        return wrap(null_->play_sample(s, seconds, start, e), start);
    }
    std::unique_ptr<lt::DeviceVoice> play_stream(const std::filesystem::path& f,
                                                 std::unique_ptr<lt::OggFile> opened,
                                                 double seconds, const lt::VoiceStart& start,
                                                 std::string* e) override {
        return wrap(null_->play_stream(f, std::move(opened), seconds, start, e), start);
    }

private:
    std::unique_ptr<lt::DeviceVoice> wrap(std::unique_ptr<lt::DeviceVoice> v,
                                          const lt::VoiceStart& start) {
        voices.push_back(std::make_unique<VoiceRecord>());
        return std::make_unique<RecordingVoice>(std::move(v), voices.back().get(), start.gain);
    }
    std::unique_ptr<lt::AudioDevice> null_ = lt::make_null_device();
};

TEST_F(NullAudioTest, FadesReachTheirGainOnTheRightFrame) {
    auto device = std::make_unique<RecordingDevice>();
    RecordingDevice& rec = *device;
    lt::Audio a(std::move(device), log);
    const lt::SoundId music = a.open_stream(files.tone("music.ogg", {.seconds = 20}));
    const lt::PlayId p = a.play(music, true, 1);
    ASSERT_EQ(rec.voices.size(), 1u);
    const VoiceRecord& voice = *rec.voices[0];
    EXPECT_FLOAT_EQ(voice.gain, 1);

    // The duck: to 0.2 over 100 ms, six frames.
    a.set_gain(p, 0.2, 100);
    EXPECT_DOUBLE_EQ(a.gain(p), 1) << "a fade starts with the next frame";
    std::vector<double> seen;
    for (int i = 0; i < 7; ++i) {
        a.update(frame);
        seen.push_back(a.gain(p));
    }
    const std::vector<double> want = {1 - 0.8 / 6, 1 - 1.6 / 6, 0.6, 1 - 3.2 / 6,
                                      1 - 4.0 / 6, 0.2,         0.2};
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(seen[i], want[i], 1e-9) << "frame " << i + 1;
    EXPECT_FLOAT_EQ(voice.gain, 0.2f);

    // The restore: back to 1 over 300 ms, eighteen frames.
    a.set_gain(p, 1, 300);
    for (int i = 0; i < 17; ++i) a.update(frame);
    EXPECT_LT(a.gain(p), 1);
    a.update(frame);
    EXPECT_DOUBLE_EQ(a.gain(p), 1);

    // A sound's gain scales all its plays, a new play included; 0 ms is at once.
    a.set_gain(music, 0.5, 0);
    EXPECT_FLOAT_EQ(voice.gain, 0.5f);
    const lt::PlayId p2 = a.play(music, true, 1);
    EXPECT_FLOAT_EQ(rec.voices[1]->gain, 0.5f);
    a.set_gain(p2, 0.5);
    EXPECT_FLOAT_EQ(rec.voices[1]->gain, 0.25f);
    EXPECT_DOUBLE_EQ(a.gain(music), 0.5);
    EXPECT_DOUBLE_EQ(a.gain(p2), 0.5);

    // Gains stay within 0..1; a fade goes on while its play is paused.
    a.set_gain(p, 7);
    EXPECT_DOUBLE_EQ(a.gain(p), 1);
    a.pause_all();
    EXPECT_TRUE(voice.paused);
    a.set_gain(music, 0, 50);
    for (int i = 0; i < 3; ++i) a.update(frame);
    EXPECT_DOUBLE_EQ(a.gain(music), 0);
    EXPECT_FLOAT_EQ(voice.gain, 0);
}

TEST_F(NullAudioTest, AtTheVoiceLimitTheLowestPriorityGivesWay) {
    const lt::SoundId s = sound("fx.ogg");
    audio.set_voice_limit(3);
    const lt::PlayId a = audio.play(s, false, 5);
    const lt::PlayId music = audio.play(s, true, 1);
    const lt::PlayId c = audio.play(s, false, 10);
    const lt::PlayId d = audio.play(s, false, 5);
    EXPECT_TRUE(d);
    EXPECT_FALSE(audio.is_playing(music)) << "the lowest priority made room";
    EXPECT_TRUE(audio.is_playing(a));

    const lt::PlayId refused = audio.play(s, false, 1);
    EXPECT_FALSE(refused) << "every voice holds a higher priority";
    EXPECT_EQ(audio.playing_count(), 3);

    audio.pause(c);  // a paused play keeps its voice
    const lt::PlayId e = audio.play(s, false, 5);
    EXPECT_TRUE(e);
    EXPECT_FALSE(audio.is_playing(a)) << "the oldest of the lowest gave way";
    EXPECT_TRUE(audio.is_playing(c));
    EXPECT_TRUE(audio.is_playing(d));

    audio.set_voice_limit(1);
    EXPECT_TRUE(audio.play(s, false, 10));
    EXPECT_EQ(audio.playing_count(), 1);
    EXPECT_FALSE(audio.is_playing(c)) << "equal priority: the newer play wins";
}

TEST_F(NullAudioTest, BrokenFilesFailAtOnceWithTheReason) {
    const std::string good = lt::encode_tone_ogg({.seconds = 1.0});
    ASSERT_GT(good.size(), 4000u);
    std::string bad_header = good;
    bad_header[40] ^= 0x5a;  // inside the identification header
    struct Case {
        const char* what;
        std::filesystem::path file;
        const char* reason;
    } cases[] = {
        {"missing", files.dir() / "nothing.ogg", "missing file"},
        {"empty", files.bytes("empty.ogg", ""), "empty file"},
        {"garbage", files.bytes("garbage.ogg", std::string(3000, '\x7f')), "not an OGG Vorbis"},
        {"a picture", files.bytes("pic.ogg", "\x89PNG\r\n\x1a\n" + std::string(100, '\0')),
         "not an OGG Vorbis"},
        {"cut inside the headers", files.bytes("cut.ogg", good.substr(0, 200)), ""},
        {"a damaged header", files.bytes("header.ogg", bad_header), ""},
        {"no audio", files.tone("silent.ogg", {.seconds = 0}), "no audio"},
        // libvorbisfile gives up on it halfway and leaks what it was filling (lsan.supp).
        {"headers that fail halfway",
         std::filesystem::path(LT_TESTS_DIR) / "fuzz/corpus/ogg_fuzz/leak-vorbisfile-failed-open",
         "read error"},
        {"a folder", files.dir(), "missing file"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(audio.load_sound(c.file, &why)) << c.what;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
        why.clear();
        EXPECT_FALSE(audio.open_stream(c.file, &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
        EXPECT_EQ(log_lines_with(c.file.string() + ": "), 2) << c.what;
        EXPECT_FALSE(audio.play(lt::SoundId{}));
    }
    // Damage only a missing file is allowed to be quiet about.
    EXPECT_EQ(log_lines_with("[ERROR]"), 2 * (static_cast<int>(std::size(cases)) - 2));

    // A failed sound is remembered: asked again, it fails with the same reason, unlogged.
    std::string why;
    EXPECT_FALSE(audio.load_sound(files.dir() / "empty.ogg", &why));
    EXPECT_EQ(why, "empty file");
    EXPECT_EQ(log_lines_with("empty.ogg"), 2);

    // Damage in the middle of the audio: a sound effect, decoded whole, is refused; a stream,
    // checked at its start, opens (and skips the damage as it plays).
    std::string torn = lt::encode_tone_ogg({.seconds = 8.0});
    std::vector<std::size_t> pages;
    for (std::size_t at = torn.find("OggS"); at != std::string::npos;
         at = torn.find("OggS", at + 1))
        pages.push_back(at);
    ASSERT_GE(pages.size(), 5u) << "headers, then at least three pages of audio";
    for (std::size_t i = pages[3] + 100; i < pages[3] + 164; ++i) torn[i] ^= 0x33;
    const auto torn_file = files.bytes("torn.ogg", torn);
    EXPECT_FALSE(audio.load_sound(torn_file, &why));
    EXPECT_EQ(why, "damaged audio data");
    const lt::PlayId torn_play = audio.play(audio.open_stream(torn_file));
    EXPECT_TRUE(torn_play);

    // And the good file still plays.
    const lt::SoundId s = audio.load_sound(files.bytes("good.ogg", good));
    ASSERT_TRUE(s);
    EXPECT_EQ(frames_playing(audio.play(s)), 60);
}

// A chained file whose second part the decoder fails to set up (found by fuzzing): reading stops
// there, and the stream does not go back to decode it again, which would divide by zero inside
// libvorbis.
TEST_F(NullAudioTest, AStreamThatFailedIsNotDecodedAgain) {
    std::ifstream in(std::filesystem::path(LT_TESTS_DIR) /
                         "fuzz/corpus/ogg_fuzz/crash-rewind-into-failed-part",
                     std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    lt::fix_ogg_page_checksums(bytes);
    std::string why;
    const auto stream = lt::OggFile::open(files.bytes("failed.ogg", bytes), &why);
    ASSERT_TRUE(stream) << why;
    std::vector<std::int16_t> samples(4096 * static_cast<std::size_t>(stream->channels()));
    long got = 1;
    for (int i = 0; i < 100 && got > 0; ++i) got = stream->read(samples.data(), 4096, &why);
    EXPECT_EQ(got, -1);
    EXPECT_EQ(why, "unreadable audio data");
    EXPECT_FALSE(stream->rewind());
    EXPECT_EQ(stream->read(samples.data(), 4096, &why), 0);
    EXPECT_FALSE(lt::decode_ogg(files.bytes("failed_fx.ogg", bytes), &why));
}

TEST_F(NullAudioTest, SoundsAreCachedByPathAndStreamsAreFreed) {
    const auto file = files.tone("fx.ogg", {.seconds = 0.5});
    const lt::SoundId s = audio.load_sound(file);
    EXPECT_EQ(audio.load_sound(files.dir() / "." / "fx.ogg"), s);
    audio.free_stream(s);  // not a stream: sound effects stay for the run
    EXPECT_TRUE(audio.play(s));

    const lt::SoundId line1 = audio.open_stream(file), line2 = audio.open_stream(file);
    EXPECT_NE(line1, line2) << "each voice line gets its own stream";
    const lt::PlayId p = audio.play(line1);
    audio.free_stream(line1);
    EXPECT_FALSE(audio.is_playing(p));
    EXPECT_EQ(audio.length(line1), 0);
    EXPECT_FALSE(audio.play(line1));
    EXPECT_TRUE(audio.play(line2));

    // Music kept open plays again and again, each play from its file; once the file has gone,
    // a play is refused.
    const lt::SoundId music = audio.open_stream(files.tone("gone.ogg", {.seconds = 0.5}));
    audio.stop(audio.play(music));
    EXPECT_TRUE(audio.play(music));
    audio.stop(music);
    std::filesystem::remove(files.dir() / "gone.ogg");
    EXPECT_FALSE(audio.play(music));
    EXPECT_TRUE(audio.is_playing(line2));
}

TEST_F(NullAudioTest, StopAndPlayingStateCoverEveryPlayOfASound) {
    const lt::SoundId s = sound("fx.ogg"), other = sound("other.ogg");
    const lt::PlayId p1 = audio.play(s), p2 = audio.play(s), q = audio.play(other);
    EXPECT_EQ(audio.sound_of(p2), s);
    audio.stop(p1);
    EXPECT_FALSE(audio.is_playing(p1));
    EXPECT_TRUE(audio.is_playing(s));
    audio.pause(p2);
    EXPECT_TRUE(audio.is_paused(s));
    EXPECT_FALSE(audio.is_paused(other));
    audio.stop(s);
    EXPECT_FALSE(audio.is_playing(s));
    EXPECT_TRUE(audio.is_playing(q));
    audio.stop_all();
    EXPECT_EQ(audio.playing_count(), 0);
    // Stale and invalid handles are quietly nothing.
    audio.stop(p2);
    audio.set_gain(p2, 0.5, 100);
    audio.set_pitch(lt::PlayId{}, 2);
    EXPECT_FALSE(audio.is_playing(lt::SoundRef{}));
    EXPECT_EQ(audio.gain(p2), 0);
    EXPECT_EQ(audio.length(lt::SoundId{42}), 0);
}

TEST_F(NullAudioTest, ASessionStopsItsOwnSoundsAndLeavesTheMusic) {
    const lt::SoundId fx = sound("fx.ogg", 0.1), music = stream("music.ogg", 5);
    const lt::PlayId m = audio.play(music, true, 1);
    lt::SoundSession session;
    session.start();
    const lt::PlayId a = audio.play(fx, true), b = audio.play(fx);
    session.add(audio, a);
    session.add(audio, b);
    run(10);  // b has ended
    session.add(audio, audio.play(fx, true));
    EXPECT_EQ(session.plays().size(), 2u) << "ended plays are dropped";
    session.stop(audio);
    EXPECT_FALSE(audio.is_playing(fx));
    EXPECT_TRUE(audio.is_playing(m));
    EXPECT_TRUE(session.plays().empty());
}

TEST(HeadlessEngineAudio, TheEngineMovesTheNullDeviceOneFrameAtATime) {
    lt::test::OggFixtures files;
    lt::test::HarnessOptions o;
    o.register_types = [](lt::Engine& e) { e.rooms().add({.name = "room"}); };
    o.first_room = "room";
    lt::test::Harness h(o);
    lt::Audio& audio = h.engine().audio();
    EXPECT_STREQ(audio.device_name(), "null");
    const lt::PlayId line = audio.play(audio.open_stream(files.tone("line.ogg", {.seconds = 1})));
    h.run_frames(59);
    EXPECT_TRUE(audio.is_playing(line));
    EXPECT_NEAR(audio.position(line), 59.0 / 60, 1e-9);
    h.run_frames(1);
    EXPECT_FALSE(audio.is_playing(line));
}

}  // namespace
