// The shared props' sound effects under "sfx/": a letter picked, its flare, the plate taking it,
// and the toilet door shutting.

#include "tools/asset_gen/props_art.h"
#include "tools/asset_gen/sound_job.h"
#include "tools/asset_gen/synth.h"

namespace lt::assets {

namespace {

// A letter picked: a quick bright rising chime.
Audio letter_pick() {
    Mixer m(44100, 0.45, false);
    const double notes[] = {79, 84, 88};
    for (int i = 0; i < 3; ++i) m.note(Instrument::Bell, i * 0.05, 0.25, notes[i], 0.5);
    m.sweep(0.0, 0.12, 600, 1500, 0.3);
    return m.finish(0.6);
}

// The flare: a soft whoosh with a sparkle on top.
Audio letter_flare() {
    Mixer m(44100, 0.6, false);
    m.noise_burst(0.0, 0.35, 0.45, 0.6);
    m.sweep(0.02, 0.3, 300, 900, 0.3);
    for (int i = 0; i < 4; ++i) m.note(Instrument::Blip, 0.1 + i * 0.06, 0.06, 90 + 2 * i, 0.12);
    return m.finish(0.55);
}

// The plate taking a letter: a wooden knock with a small ring.
Audio plate_knock() {
    Mixer m(44100, 0.35, false);
    m.note(Instrument::Marimba, 0.0, 0.2, 60, 0.7);
    m.note(Instrument::Marimba, 0.05, 0.18, 67, 0.4);
    m.noise_burst(0.0, 0.03, 0.2, 0.4);
    return m.finish(0.6);
}

// The door shutting: a swing, a thump and the latch.
Audio door_close() {
    Mixer m(44100, 0.7, false);
    m.sweep(0.0, 0.25, 250, 160, 0.25);
    m.note(Instrument::Kick, 0.28, 0.25, 38, 0.8);
    m.noise_burst(0.28, 0.06, 0.35, 0.3);
    m.note(Instrument::Blip, 0.42, 0.04, 84, 0.25);
    return m.finish(0.65);
}

}  // namespace

void add_props_sounds(AssetPlan& plan) {
    add_sound(plan, "sfx/ln_platformer_2.ogg", AssetKind::Sound, letter_pick, 0.4f);
    add_sound(plan, "sfx/na_platformer_4.ogg", AssetKind::Sound, letter_flare, 0.4f);
    add_sound(plan, "sfx/na_platformer_5.ogg", AssetKind::Sound, plate_knock, 0.4f);
    add_sound(plan, "sfx/na_platformer_7.ogg", AssetKind::Sound, door_close, 0.4f);
}

}  // namespace lt::assets
