// The tracing game's sound effects under "sfx/": the three hops and three landings the character
// games rotate through, the intro's shimmer, the items' pop-in and pick-up, and the close-up.

#include "tools/asset_gen/sound_job.h"
#include "tools/asset_gen/synth.h"
#include "tools/asset_gen/tracing_art.h"

namespace lt::assets {

namespace {

// A springy hop: a quick rising sweep, a little higher for each of the three.
Audio hop(int n) {
    Mixer m(44100, 0.22, false);
    const double base = 330 + 60 * n;
    m.sweep(0.0, 0.16, base, base * 2.3, 0.8);
    m.note(Instrument::Blip, 0.02, 0.05, 79 + 2 * n, 0.2);
    return m.finish(0.6);
}

// A soft landing: a falling thump with a puff of noise.
Audio landing(int n) {
    Mixer m(44100, 0.3, false);
    m.note(Instrument::Kick, 0.0, 0.2, 40 + 2 * n, 0.7);
    m.noise_burst(0.0, 0.09, 0.3, 0.35);
    m.note(Instrument::Marimba, 0.02, 0.15, 67 + 3 * n, 0.25);
    return m.finish(0.6);
}

// The item word appearing: a rising sparkle over a soft chord.
Audio intro_shimmer() {
    Mixer m(44100, 1.3, false);
    const double notes[] = {76, 79, 83, 88, 91};
    for (int i = 0; i < 5; ++i) m.note(Instrument::Bell, 0.04 + i * 0.08, 0.35, notes[i], 0.4);
    for (double n : {64.0, 71.0, 76.0}) m.note(Instrument::Pad, 0.1, 0.9, n, 0.15);
    return m.finish(0.6);
}

// An item popping up on the stroke.
Audio item_pop() {
    Mixer m(44100, 0.16, false);
    m.sweep(0.0, 0.1, 700, 1400, 0.7);
    m.note(Instrument::Blip, 0.0, 0.04, 88, 0.2);
    return m.finish(0.45);
}

// An item collected into the basket: two bright notes.
Audio item_pick() {
    Mixer m(44100, 0.35, false);
    m.note(Instrument::Bell, 0.0, 0.18, 84, 0.6);
    m.note(Instrument::Bell, 0.08, 0.25, 91, 0.5);
    m.note(Instrument::Marimba, 0.0, 0.12, 72, 0.3);
    return m.finish(0.6);
}

// The close-up: a cheerful little fanfare.
Audio close_up() {
    Mixer m(44100, 1.4, false);
    const double notes[] = {72, 76, 79, 84, 79, 84};
    const double at[] = {0.0, 0.12, 0.24, 0.36, 0.6, 0.72};
    for (int i = 0; i < 6; ++i) m.note(Instrument::Marimba, at[i], 0.3, notes[i], 0.55);
    for (double n : {60.0, 64.0, 67.0}) m.note(Instrument::Pad, 0.72, 0.6, n, 0.16);
    return m.finish(0.65);
}

}  // namespace

void add_tracing_sounds(AssetPlan& plan) {
    for (int n = 1; n <= 3; ++n) {
        const std::string k = std::to_string(n);
        add_sound(plan, "sfx/na_write_1_" + k + ".ogg", AssetKind::Sound, [n] { return hop(n); },
                  0.4f);
        add_sound(plan, "sfx/na_write_3_" + k + ".ogg", AssetKind::Sound,
                  [n] { return landing(n); }, 0.4f);
    }
    add_sound(plan, "sfx/na_write_2.ogg", AssetKind::Sound, intro_shimmer, 0.4f);
    add_sound(plan, "sfx/na_write_4.ogg", AssetKind::Sound, item_pop, 0.4f);
    add_sound(plan, "sfx/na_write_5.ogg", AssetKind::Sound, item_pick, 0.4f);
    add_sound(plan, "sfx/na_write_6.ogg", AssetKind::Sound, close_up, 0.4f);
}

}  // namespace lt::assets
