// The pop-it game's sound under "sfx/": the soft, hollow pop of a silicone dome pressed flat, a
// low thump with a quick falling "bloop" and a tiny click. The game plays it at every pop and
// once more when the board is complete.

#include "tools/asset_gen/popit_art.h"
#include "tools/asset_gen/sound_job.h"
#include "tools/asset_gen/synth.h"

namespace lt::assets {

namespace {

Audio dome_pop() {
    Mixer m(44100, 0.2, false);
    m.noise_burst(0.0, 0.006, 0.35, 0.8);
    m.sweep(0.0, 0.05, 210, 95, 0.9);
    m.sweep(0.004, 0.07, 720, 330, 0.55);
    m.note(Instrument::Blip, 0.006, 0.03, 83, 0.12);
    return m.finish(0.7);
}

}  // namespace

void add_popit_sounds(AssetPlan& plan) {
    add_sound(plan, "sfx/na_pop_it_1.ogg", AssetKind::Sound, dome_pop, 0.4f);
}

}  // namespace lt::assets
