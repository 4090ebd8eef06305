// The assemble game's sound effects under "sfx/": a letter picked up, dropped in its slot or sent
// back, settling into the slot, and the character's hop onto a letter.

#include "tools/asset_gen/assemble_art.h"
#include "tools/asset_gen/sound_job.h"
#include "tools/asset_gen/synth.h"

namespace lt::assets {

namespace {

// A letter lifted: a short rising blip.
Audio drag_start() {
    Mixer m(44100, 0.14, false);
    m.sweep(0.0, 0.08, 520, 900, 0.7);
    m.note(Instrument::Blip, 0.0, 0.04, 84, 0.2);
    return m.finish(0.45);
}

// The right slot: a bright two-note chime.
Audio success() {
    Mixer m(44100, 0.5, false);
    m.note(Instrument::Bell, 0.0, 0.25, 81, 0.6);
    m.note(Instrument::Bell, 0.09, 0.35, 88, 0.55);
    m.note(Instrument::Marimba, 0.0, 0.2, 69, 0.3);
    return m.finish(0.6);
}

// Not this slot: a soft falling "boop", never harsh.
Audio fail() {
    Mixer m(44100, 0.4, false);
    m.sweep(0.0, 0.28, 420, 240, 0.6);
    m.note(Instrument::Marimba, 0.0, 0.2, 55, 0.35);
    return m.finish(0.45);
}

// The letter settles into its slot: a little wooden click with a sparkle.
Audio settle() {
    Mixer m(44100, 0.35, false);
    m.note(Instrument::Marimba, 0.0, 0.15, 76, 0.6);
    m.note(Instrument::Bell, 0.04, 0.2, 95, 0.2);
    m.noise_burst(0.0, 0.02, 0.15, 0.8);
    return m.finish(0.5);
}

// The character lands on a letter: a springy "boing".
Audio hop() {
    Mixer m(44100, 0.3, false);
    m.sweep(0.0, 0.22, 260, 620, 0.7);
    m.note(Instrument::Pluck, 0.0, 0.15, 67, 0.35);
    return m.finish(0.5);
}

}  // namespace

void add_assemble_sounds(AssetPlan& plan) {
    add_sound(plan, "sfx/gc_drag_start.ogg", AssetKind::Sound, drag_start, 0.4f);
    add_sound(plan, "sfx/btn_succes.ogg", AssetKind::Sound, success, 0.4f);
    add_sound(plan, "sfx/btn_fail.ogg", AssetKind::Sound, fail, 0.4f);
    add_sound(plan, "sfx/na_cloud_1.ogg", AssetKind::Sound, settle, 0.4f);
    add_sound(plan, "sfx/na_cloud_2.ogg", AssetKind::Sound, hop, 0.4f);
}

}  // namespace lt::assets
