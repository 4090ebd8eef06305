// The shell's sound effects under "sfx/": the button click and the logo jingle.

#include "tools/asset_gen/families.h"
#include "tools/asset_gen/sound_job.h"
#include "tools/asset_gen/synth.h"

namespace lt::assets {

namespace {

// A soft, round "pop": a quick falling tone over a tiny click.
Audio button_click() {
    Mixer m(44100, 0.14, false);
    m.sweep(0.0, 0.09, 1250, 620, 0.9);
    m.note(Instrument::Blip, 0.0, 0.03, 91, 0.25);
    m.noise_burst(0.0, 0.012, 0.15, 0.7);
    return m.finish(0.7);
}

// A bright rising arpeggio that settles on a chord with a little sparkle.
Audio logo_jingle() {
    Mixer m(44100, 2.2, false);
    const double notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) m.note(Instrument::Bell, 0.05 + i * 0.12, 0.3, notes[i], 0.5);
    for (double n : {72.0, 76.0, 79.0, 84.0}) m.note(Instrument::Pad, 0.55, 0.9, n, 0.18);
    m.note(Instrument::Marimba, 0.55, 0.5, 60, 0.5);
    Rng rng;
    for (int i = 0; i < 10; ++i)
        m.note(Instrument::Bell, 0.6 + i * 0.07, 0.1, 96 + static_cast<int>(rng.next() * 8), 0.08);
    return m.finish(0.75);
}

}  // namespace

void add_sound_effects(AssetPlan& plan) {
    add_sound(plan, "sfx/fx_button.ogg", AssetKind::Sound, button_click, 0.4f);
    add_sound(plan, "sfx/snd_start_logo.ogg", AssetKind::Sound, logo_jingle, 0.4f);
}

}  // namespace lt::assets
