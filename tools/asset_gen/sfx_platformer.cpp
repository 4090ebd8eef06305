// The platformer's sound effects under "sfx/": the runner's footsteps on the ground and on a
// platform (seamless loops of four steps at its running pace), a word picture picked, and the
// little fanfare inside the toilet cabin.

#include "tools/asset_gen/platformer_art.h"
#include "tools/asset_gen/sound_job.h"
#include "tools/asset_gen/synth.h"

namespace lt::assets {

namespace {

constexpr double step_seconds = 10.0 / 60;  // two steps to a running stride of 20 frames
constexpr int loop_steps = 4;

// Soft thuds on the sandy path, the second foot a touch lighter.
Audio steps_on_ground() {
    Mixer m(44100, step_seconds * loop_steps, true);
    for (int i = 0; i < loop_steps; ++i) {
        const double t = i * step_seconds;
        m.note(Instrument::Kick, t, 0.08, 43 + (i % 2) * 2, i % 2 ? 0.45 : 0.55);
        m.noise_burst(t, 0.04, 0.18, 0.25);
    }
    return m.finish(0.45);
}

// Hollow knocks on the floating island's turf.
Audio steps_on_platform() {
    Mixer m(44100, step_seconds * loop_steps, true);
    for (int i = 0; i < loop_steps; ++i) {
        const double t = i * step_seconds;
        m.note(Instrument::Marimba, t, 0.09, 52 + (i % 2) * 3, 0.5);
        m.noise_burst(t, 0.03, 0.12, 0.5);
    }
    return m.finish(0.45);
}

// A word picture picked: a bubbly pop and a rising sparkle.
Audio item_pick() {
    Mixer m(44100, 0.5, false);
    m.sweep(0.0, 0.1, 400, 1200, 0.5);
    const double notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) m.note(Instrument::Bell, 0.06 + i * 0.05, 0.2, notes[i], 0.3);
    return m.finish(0.6);
}

// Inside the cabin: a springy hop and a cheerful little tune.
Audio cabin_tune() {
    Mixer m(44100, 1.6, false);
    m.sweep(0.0, 0.2, 200, 700, 0.5);
    const double tune[] = {72, 76, 79, 84, 79, 84};
    for (int i = 0; i < 6; ++i) m.note(Instrument::Marimba, 0.25 + i * 0.16, 0.22, tune[i], 0.5);
    m.note(Instrument::Bell, 1.2, 0.35, 88, 0.3);
    return m.finish(0.6);
}

}  // namespace

void add_platformer_sounds(AssetPlan& plan) {
    add_sound(plan, "sfx/na_platformer_1.ogg", AssetKind::Sound, steps_on_ground, 0.4f, true);
    add_sound(plan, "sfx/na_platformer_2.ogg", AssetKind::Sound, steps_on_platform, 0.4f, true);
    add_sound(plan, "sfx/na_platformer_3.ogg", AssetKind::Sound, item_pick, 0.4f);
    add_sound(plan, "sfx/na_platformer_6.ogg", AssetKind::Sound, cabin_tune, 0.4f);
}

}  // namespace lt::assets
