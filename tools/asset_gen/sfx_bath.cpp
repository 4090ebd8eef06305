// The bath's sound effects under "sfx/": a bubble rising out of the water, its pop, a toy
// plopping into the water, the soap growing by a third, and the finale's splash.

#include "tools/asset_gen/bath_art.h"
#include "tools/asset_gen/sound_job.h"
#include "tools/asset_gen/synth.h"

namespace lt::assets {

namespace {

// A bubble comes up: a soft rising "bloop".
Audio bubble_up() {
    Mixer m(44100, 0.3, false);
    m.sweep(0.0, 0.2, 300, 700, 0.5);
    m.note(Instrument::Blip, 0.05, 0.05, 86, 0.1);
    return m.finish(0.35);
}

// A bubble bursts: a crisp pop.
Audio pop() {
    Mixer m(44100, 0.18, false);
    m.noise_burst(0.0, 0.03, 0.6, 0.9);
    m.sweep(0.0, 0.07, 1400, 500, 0.6);
    return m.finish(0.55);
}

// A toy drops into the water: a plop with a little splash.
Audio plop() {
    Mixer m(44100, 0.45, false);
    m.sweep(0.0, 0.12, 900, 250, 0.7);
    m.noise_burst(0.05, 0.2, 0.25, 0.4);
    m.note(Instrument::Marimba, 0.02, 0.15, 64, 0.25);
    return m.finish(0.5);
}

// The soap grows by a third: a sparkling rise.
Audio soap_step() {
    Mixer m(44100, 0.8, false);
    const double notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) m.note(Instrument::Bell, i * 0.07, 0.3, notes[i], 0.45);
    m.note(Instrument::Pad, 0.1, 0.5, 60, 0.12);
    return m.finish(0.55);
}

// The finale: splashes and a happy run of notes.
Audio finale() {
    Mixer m(44100, 1.5, false);
    m.noise_burst(0.0, 0.35, 0.35, 0.5);
    m.noise_burst(0.45, 0.3, 0.25, 0.55);
    const double notes[] = {67, 72, 76, 79, 84, 88};
    for (int i = 0; i < 6; ++i) m.note(Instrument::Marimba, 0.2 + i * 0.1, 0.3, notes[i], 0.5);
    for (double n : {60.0, 64.0, 67.0}) m.note(Instrument::Pad, 0.8, 0.6, n, 0.14);
    return m.finish(0.6);
}

}  // namespace

void add_bath_sounds(AssetPlan& plan) {
    add_sound(plan, "sfx/na_bath_1.ogg", AssetKind::Sound, bubble_up, 0.4f);
    add_sound(plan, "sfx/na_bath_2.ogg", AssetKind::Sound, pop, 0.4f);
    add_sound(plan, "sfx/na_bath_3.ogg", AssetKind::Sound, plop, 0.4f);
    add_sound(plan, "sfx/na_bath_4.ogg", AssetKind::Sound, soap_step, 0.4f);
    add_sound(plan, "sfx/na_bath_5.ogg", AssetKind::Sound, finale, 0.4f);
}

}  // namespace lt::assets
