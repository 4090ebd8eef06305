// The find-the-letter game's sound effects under "sfx/": the insects' three running-off sounds
// (a scurry, a roll, a spring that buzzes away) and the balloon's pop.

#include "tools/asset_gen/find_woods_art.h"
#include "tools/asset_gen/sound_job.h"
#include "tools/asset_gen/synth.h"

namespace lt::assets {

namespace {

// Tiny quick footsteps under a cheeky rising squeak: the insect scurries off.
Audio scurry() {
    Mixer m(44100, 0.6, false);
    m.sweep(0.0, 0.12, 900, 1700, 0.5);
    for (int i = 0; i < 12; ++i) {
        m.noise_burst(0.08 + i * 0.04, 0.012, 0.3 - i * 0.015, 0.9);
        m.note(Instrument::Blip, 0.08 + i * 0.04, 0.02, 86 + (i % 2) * 3, 0.12);
    }
    return m.finish(0.55);
}

// A little "whee" as the insect curls up, then a soft rumble as the ball rolls away.
Audio roll_away() {
    Mixer m(44100, 0.8, false);
    m.sweep(0.0, 0.2, 1400, 600, 0.5);
    m.sweep(0.18, 0.25, 500, 900, 0.35);
    for (int i = 0; i < 10; ++i)
        m.note(Instrument::Marimba, 0.2 + i * 0.05, 0.06, 50 + (i % 3), 0.2);
    m.noise_burst(0.2, 0.5, 0.12, 0.2);
    return m.finish(0.55);
}

// A springy boing that turns into a fast wing buzz.
Audio spring_buzz() {
    Mixer m(44100, 0.7, false);
    m.sweep(0.0, 0.18, 220, 660, 0.7);
    m.note(Instrument::Pluck, 0.0, 0.12, 67, 0.3);
    for (int i = 0; i < 18; ++i)
        m.sweep(0.16 + i * 0.025, 0.03, 330 + (i % 2) * 40, 300, 0.22 - i * 0.01);
    return m.finish(0.55);
}

// A balloon's pop: a sharp crack, a low thump and a few sparkles.
Audio balloon_pop() {
    Mixer m(44100, 0.45, false);
    m.noise_burst(0.0, 0.05, 1.0, 1.0);
    m.note(Instrument::Kick, 0.0, 0.15, 45, 0.6);
    m.sweep(0.0, 0.08, 1800, 500, 0.4);
    m.note(Instrument::Bell, 0.05, 0.2, 96, 0.12);
    m.note(Instrument::Bell, 0.09, 0.2, 100, 0.1);
    return m.finish(0.7);
}

}  // namespace

void add_find_woods_sounds(AssetPlan& plan) {
    add_sound(plan, "sfx/na_bugs_2.ogg", AssetKind::Sound, scurry, 0.4f);
    add_sound(plan, "sfx/na_bugs_3.ogg", AssetKind::Sound, roll_away, 0.4f);
    add_sound(plan, "sfx/na_bugs_4.ogg", AssetKind::Sound, spring_buzz, 0.4f);
    add_sound(plan, "sfx/na_baloons_2.ogg", AssetKind::Sound, balloon_pop, 0.4f);
}

}  // namespace lt::assets
