// The race's sound effects under "sfx/": the road objects as the scooter meets them, the loop and
// the ramps, the finish, the boost, the scooter's riding hum and the horn (both loop without a
// seam), the birds flying off, the beavers and the bear.

#include "tools/asset_gen/race_art.h"
#include "tools/asset_gen/sound_job.h"
#include "tools/asset_gen/synth.h"

namespace lt::assets {

namespace {

constexpr int rate = 44100;

Audio mushroom_boing() {
    Mixer m(rate, 0.45, false);
    m.sweep(0.0, 0.3, 180, 520, 0.8);
    m.note(Instrument::Pluck, 0.0, 0.15, 55, 0.4);
    return m.finish(0.6);
}

Audio cone_bonk() {
    Mixer m(rate, 0.35, false);
    m.note(Instrument::Marimba, 0.0, 0.12, 60, 0.8);
    m.note(Instrument::Marimba, 0.08, 0.12, 55, 0.5);
    m.noise_burst(0.0, 0.04, 0.3, 0.6);
    return m.finish(0.6);
}

Audio puddle_splash() {
    Mixer m(rate, 0.6, false);
    m.noise_burst(0.0, 0.35, 0.8, 0.75);
    for (int i = 0; i < 5; ++i)
        m.note(Instrument::Blip, 0.03 + 0.06 * i, 0.05, 84 + 3 * (i % 3), 0.25);
    return m.finish(0.55);
}

Audio box_crash() {
    Mixer m(rate, 0.55, false);
    m.note(Instrument::Kick, 0.0, 0.15, 40, 0.8);
    m.noise_burst(0.0, 0.25, 0.6, 0.4);
    for (int i = 0; i < 4; ++i) m.note(Instrument::Marimba, 0.05 + 0.07 * i, 0.1, 52 + 5 * i, 0.35);
    return m.finish(0.6);
}

Audio brushwood_crackle() {
    Mixer m(rate, 0.5, false);
    for (int i = 0; i < 7; ++i) m.noise_burst(0.06 * i, 0.03, 0.6 - 0.06 * i, 0.95);
    return m.finish(0.55);
}

Audio loop_whoosh() {
    Mixer m(rate, 1.1, false);
    m.sweep(0.0, 0.5, 300, 900, 0.6);
    m.sweep(0.45, 0.6, 900, 260, 0.6);
    m.noise_burst(0.0, 1.0, 0.25, 0.3);
    return m.finish(0.55);
}

Audio ramp_whoosh() {
    Mixer m(rate, 0.8, false);
    m.sweep(0.0, 0.6, 260, 1100, 0.7);
    m.noise_burst(0.0, 0.6, 0.2, 0.35);
    return m.finish(0.55);
}

Audio finish_fanfare() {
    Mixer m(rate, 1.4, false);
    const double notes[] = {67, 72, 76, 79, 76, 84};
    const double at[] = {0.0, 0.12, 0.24, 0.36, 0.55, 0.7};
    for (int i = 0; i < 6; ++i) m.note(Instrument::Marimba, at[i], 0.25, notes[i], 0.6);
    for (double n : {60.0, 64.0, 67.0, 72.0}) m.note(Instrument::Pad, 0.7, 0.6, n, 0.16);
    return m.finish(0.65);
}

Audio finish_cheer() {
    Mixer m(rate, 1.2, false);
    for (int i = 0; i < 12; ++i) m.noise_burst(0.06 * i, 0.3, 0.2, 0.5 + 0.04 * (i % 4));
    for (int i = 0; i < 3; ++i) m.note(Instrument::Bell, 0.1 + 0.2 * i, 0.3, 84 + 3 * i, 0.35);
    return m.finish(0.55);
}

Audio boost() {
    Mixer m(rate, 0.9, false);
    m.sweep(0.0, 0.7, 200, 1400, 0.7);
    m.note(Instrument::Blip, 0.0, 0.05, 88, 0.3);
    m.note(Instrument::Blip, 0.1, 0.05, 91, 0.3);
    return m.finish(0.6);
}

// The scooter's hum: soft wheels on the road, low and steady; loops.
Audio riding_hum() {
    Mixer m(rate, 1.0, true);
    for (int i = 0; i < 8; ++i) m.note(Instrument::Bass, 0.125 * i, 0.125, 40 + (i % 2), 0.35);
    for (int i = 0; i < 16; ++i) m.noise_burst(0.0625 * i, 0.05, 0.08, 0.2);
    return m.finish(0.45);
}

// The horn: a cheerful two-tone honk; loops while held.
Audio horn() {
    Mixer m(rate, 0.5, true);
    for (double n : {70.0, 74.0}) m.note(Instrument::Pad, 0.0, 0.5, n, 0.5);
    m.note(Instrument::Blip, 0.0, 0.5, 58, 0.3);
    return m.finish(0.5);
}

Audio birds_fly() {
    Mixer m(rate, 0.8, false);
    for (int i = 0; i < 8; ++i) m.noise_burst(0.07 * i, 0.04, 0.35, 0.55);
    m.sweep(0.05, 0.12, 2400, 3200, 0.25);
    m.sweep(0.25, 0.12, 2600, 3400, 0.2);
    return m.finish(0.5);
}

Audio beavers_chatter() {
    Mixer m(rate, 0.7, false);
    for (int i = 0; i < 6; ++i) m.note(Instrument::Blip, 0.1 * i, 0.06, 76 + 2 * (i % 3), 0.4);
    return m.finish(0.5);
}

Audio bear_call(int n) {
    Mixer m(rate, 0.9, false);
    m.sweep(0.0, 0.35, n == 1 ? 120 : 140, n == 1 ? 90 : 180, 0.7);
    m.sweep(0.35, 0.4, n == 1 ? 150 : 170, n == 1 ? 100 : 120, 0.6);
    return m.finish(0.55);
}

}  // namespace

void add_race_sounds(AssetPlan& plan) {
    auto effect = [&plan](const std::string& name, std::function<Audio()> render,
                          bool loop = false) {
        add_sound(plan, "sfx/" + name + ".ogg", AssetKind::Sound, std::move(render), 0.4f, loop);
    };
    effect("ln_platformer_3", mushroom_boing);
    effect("ln_platformer_4", cone_bonk);
    effect("ln_platformer_5", puddle_splash);
    effect("ln_platformer_6", box_crash);
    effect("ln_platformer_7", brushwood_crackle);
    effect("ln_platformer_8", loop_whoosh);
    effect("ln_platformer_9", ramp_whoosh);
    effect("ln_platformer_10", finish_fanfare);
    effect("ln_platformer_background_2", birds_fly);
    effect("ln_platformer_background_4", beavers_chatter);
    effect("ln_platformer_boost_1", boost);
    effect("ln_platformer_transport_1", riding_hum, true);
    effect("na_race_1_1", [] { return bear_call(1); });
    effect("na_race_1_2", [] { return bear_call(2); });
    effect("na_race_2", horn, true);
    effect("na_race_3", finish_cheer);
}

}  // namespace lt::assets
