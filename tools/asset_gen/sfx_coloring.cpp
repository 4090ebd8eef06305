// The colouring game's sounds under "sfx/": the splash of paint, the short and the long wipe of
// the clean button, and for each picture a tune for its "start" animation and one for each loop
// of its "idle" (both two seconds, as the animations are).

#include <string>
#include <vector>

#include "tools/asset_gen/coloring_kit.h"
#include "tools/asset_gen/sound_job.h"
#include "tools/asset_gen/synth.h"

namespace lt::assets::coloring {

namespace {

// A drop of paint landing: a soft plop and a bright sparkle.
Audio paint_splash() {
    Mixer m(44100, 0.4, false);
    m.sweep(0.0, 0.12, 420, 180, 0.7);
    m.noise_burst(0.0, 0.05, 0.2, 0.5);
    m.note(Instrument::Bell, 0.05, 0.25, 88, 0.35);
    m.note(Instrument::Bell, 0.1, 0.25, 93, 0.25);
    return m.finish(0.55);
}

// A wipe: a falling whoosh of noise, longer for a held clean button.
Audio wipe(double seconds) {
    Mixer m(44100, seconds + 0.1, false);
    m.noise_burst(0.0, seconds, 0.5, 0.25);
    m.sweep(0.0, seconds, 900, 250, 0.4);
    return m.finish(0.5);
}

struct Tune {
    std::string picture;
    std::vector<double> melody;  // midi notes, eight to a tune
    Instrument lead;
};

const std::vector<Tune>& tunes() {
    static const std::vector<Tune> all{
        {"balloon", {72, 76, 79, 84, 83, 79, 76, 79}, Instrument::Bell},
        {"beach", {67, 71, 74, 76, 74, 71, 69, 67}, Instrument::Marimba},
        {"ox", {60, 64, 67, 64, 65, 62, 59, 60}, Instrument::Pluck},
        {"lamb", {76, 74, 72, 74, 76, 76, 76, 79}, Instrument::Bell},
        {"lemurs_and_crab", {69, 72, 76, 72, 74, 77, 81, 77}, Instrument::Marimba},
        {"piggy_dog", {65, 69, 72, 69, 70, 67, 64, 65}, Instrument::Pluck},
        {"seal", {74, 78, 81, 86, 81, 78, 76, 74}, Instrument::Bell},
        {"space", {64, 71, 76, 83, 79, 76, 71, 76}, Instrument::Blip},
    };
    return all;
}

// The start tune: the melody with a bass under it, ending on a chord.
Audio start_tune(const Tune& t) {
    Mixer m(44100, 2.0, false);
    for (std::size_t i = 0; i < t.melody.size(); ++i) {
        const double at = i * 0.2;
        m.note(t.lead, at, 0.3, t.melody[i], 0.5);
        if (i % 2 == 0) m.note(Instrument::Bass, at, 0.35, t.melody[0] - 24, 0.35);
    }
    for (double n : {0.0, 4.0, 7.0}) m.note(Instrument::Pad, 1.6, 0.4, t.melody[0] + n, 0.18);
    return m.finish(0.6);
}

// The idle tune: the melody softly, slower, with a shaker.
Audio idle_tune(const Tune& t) {
    Mixer m(44100, 2.0, false);
    for (std::size_t i = 0; i < t.melody.size(); ++i) {
        m.note(Instrument::Marimba, i * 0.25, 0.22, t.melody[i], 0.35);
        m.note(Instrument::Shaker, i * 0.25 + 0.125, 0.05, 0, 0.12);
    }
    return m.finish(0.45);
}

}  // namespace

void add_coloring_sounds(AssetPlan& plan) {
    add_sound(plan, "sfx/snd_coloring.ogg", AssetKind::Sound, paint_splash, 0.4f);
    add_sound(
        plan, "sfx/snd_coloring_clear.ogg", AssetKind::Sound, [] { return wipe(0.3); }, 0.4f);
    add_sound(
        plan, "sfx/snd_coloring_clear_long.ogg", AssetKind::Sound, [] { return wipe(0.9); }, 0.4f);
    for (const Tune& t : tunes()) {
        const std::string base = "sfx/coloring/snd_game5_" + t.picture;
        add_sound(
            plan, base + "_start.ogg", AssetKind::Sound, [t] { return start_tune(t); }, 0.4f);
        add_sound(
            plan, base + "_idle.ogg", AssetKind::Sound, [t] { return idle_tune(t); }, 0.4f);
    }
}

}  // namespace lt::assets::coloring
