// The bridge game's sound effects under "sfx/": a plank lifted, put down and fitted into its gap,
// and the rider's footsteps on the bridge (a loop).

#include "tools/asset_gen/bridge_art.h"
#include "tools/asset_gen/sound_job.h"
#include "tools/asset_gen/synth.h"

namespace lt::assets {

namespace {

// Lifted: a light wooden knock and a little rise.
Audio plank_lift() {
    Mixer m(44100, 0.3, false);
    m.note(Instrument::Marimba, 0.0, 0.12, 67, 0.6);
    m.sweep(0.02, 0.18, 400, 800, 0.3);
    return m.finish(0.55);
}

// Put down: a soft low knock.
Audio plank_put_down() {
    Mixer m(44100, 0.3, false);
    m.note(Instrument::Marimba, 0.0, 0.18, 55, 0.7);
    m.noise_burst(0.0, 0.03, 0.2, 0.3);
    return m.finish(0.55);
}

// Fitted: a firm clack and a happy chime.
Audio plank_fit() {
    Mixer m(44100, 0.8, false);
    m.note(Instrument::Kick, 0.0, 0.15, 45, 0.6);
    m.note(Instrument::Marimba, 0.0, 0.15, 60, 0.6);
    const double notes[] = {76, 79, 84};
    for (int i = 0; i < 3; ++i) m.note(Instrument::Bell, 0.1 + i * 0.09, 0.35, notes[i], 0.45);
    return m.finish(0.65);
}

// Footsteps on wood: four soft taps a second, seamless when looped.
Audio footsteps() {
    Mixer m(44100, 1.0, true);
    for (int i = 0; i < 4; ++i) {
        m.note(Instrument::Marimba, i * 0.25, 0.08, i % 2 ? 50 : 53, 0.5);
        m.noise_burst(i * 0.25, 0.02, 0.12, 0.2);
    }
    return m.finish(0.45);
}

}  // namespace

void add_bridge_sounds(AssetPlan& plan) {
    add_sound(plan, "sfx/na_bridges_1.ogg", AssetKind::Sound, plank_lift, 0.4f);
    add_sound(plan, "sfx/na_bridges_2.ogg", AssetKind::Sound, plank_put_down, 0.4f);
    add_sound(plan, "sfx/na_bridges_3.ogg", AssetKind::Sound, plank_fit, 0.4f);
    add_sound(plan, "sfx/na_bridges_4.ogg", AssetKind::Sound, footsteps, 0.4f);
}

}  // namespace lt::assets
