// The music tracks under "sfx/": `menu_snd`, `actions_snd` and the platformer's
// "na_platformer_idle". Each is a short, gentle piece that loops without a seam: notes that ring
// past the end wrap around to the start.

#include <cmath>

#include "tools/asset_gen/families.h"
#include "tools/asset_gen/sound_job.h"
#include "tools/asset_gen/synth.h"

namespace lt::assets {

namespace {

struct Track {
    double bpm;
    int root;                              // midi note of the key's tonic (an octave below middle)
    std::vector<std::vector<int>> chords;  // per bar: chord tones as semitones above the root
    Instrument lead, chord_voice;
    int melody_seed;
    bool kick, bouncy_bass;
};

const int major_scale[7] = {0, 2, 4, 5, 7, 9, 11};

// The nearest scale note at or above a semitone offset.
int scale_degree_note(int degree) {
    const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    const int d = degree - octave * 7;
    return octave * 12 + major_scale[d];
}

Audio render(const Track& t) {
    const double beat = 60.0 / t.bpm;
    const int bars = static_cast<int>(t.chords.size());
    const double length = bars * 4 * beat;
    Mixer m(44100, length, true);
    // Rhythms of the melody, one per bar in turn: (start beat, beats).
    const std::vector<std::vector<std::pair<double, double>>> rhythms = {
        {{0, 1}, {1, 0.5}, {1.5, 0.5}, {2, 1.5}},
        {{0, 0.5}, {0.5, 0.5}, {1, 1}, {2.5, 0.5}, {3, 1}},
        {{0, 1.5}, {1.5, 0.5}, {2, 0.5}, {2.5, 0.5}, {3, 1}},
        {{0, 1}, {1, 1}, {2, 2}},
    };
    const int steps[] = {1, 1, -2, 2, -1, 3, -1, -2, 1, 0, -1, 2};
    int degree = 7 + t.melody_seed % 3;  // around the octave above the root
    int step_i = t.melody_seed;
    for (int bar = 0; bar < bars; ++bar) {
        const auto& chord = t.chords[bar];
        const double bar_start = bar * 4 * beat;
        // Chord and bass.
        for (int tone : chord)
            m.note(t.chord_voice, bar_start, 4 * beat * 0.95, t.root + 12 + tone, 0.11);
        if (t.bouncy_bass) {
            for (int e = 0; e < 8; ++e)
                m.note(Instrument::Bass, bar_start + e * beat / 2, beat * 0.4,
                       t.root - 12 + chord[0] + (e % 2 ? 12 : 0), 0.3);
        } else {
            m.note(Instrument::Bass, bar_start, beat * 1.8, t.root - 12 + chord[0], 0.35);
            m.note(Instrument::Bass, bar_start + 2 * beat, beat * 1.8,
                   t.root - 12 + chord[1 % chord.size()], 0.3);
        }
        // Melody: a walk on the scale whose strong beats land on chord tones.
        const auto& rhythm = rhythms[(bar + t.melody_seed) % rhythms.size()];
        const bool rest_bar = (bar % 4 == 3) && (bar / 4) % 2 == 1;
        for (const auto& [start, beats] : rhythm) {
            if (rest_bar && start >= 2) break;
            degree += steps[step_i++ % 12];
            degree = std::clamp(degree, 4, 13);
            int note = scale_degree_note(degree);
            if (start == 0 || start == 2) {
                // Snap to the nearest chord tone.
                int best = note, best_d = 99;
                for (int tone : chord)
                    for (int o = 0; o <= 24; o += 12) {
                        const int d = std::abs(tone + o - note);
                        if (d < best_d) {
                            best_d = d;
                            best = tone + o;
                        }
                    }
                note = best;
            }
            m.note(t.lead, bar_start + start * beat, beats * beat * 0.9, t.root + 12 + note, 0.42);
        }
        // Light percussion.
        for (int e = 0; e < 8; ++e) {
            if (e % 2 == 1) m.note(Instrument::Shaker, bar_start + e * beat / 2, 0.05, 0, 0.05);
            if (t.kick && e % 4 == 0)
                m.note(Instrument::Kick, bar_start + e * beat / 2, 0.15, 0, 0.3);
        }
    }
    return m.finish(0.6);
}

const Track menu_track = {92,
                          48,
                          {{0, 4, 7},
                           {7, 11, 14},
                           {9, 12, 16},
                           {5, 9, 12},
                           {0, 4, 7},
                           {7, 11, 14},
                           {5, 9, 12},
                           {7, 11, 14}},
                          Instrument::Marimba,
                          Instrument::Pad,
                          0,
                          false,
                          false};
const Track actions_track = {104,
                             53,
                             {{0, 4, 7},
                              {9, 12, 16},
                              {5, 9, 12},
                              {7, 11, 14},
                              {0, 4, 7},
                              {9, 12, 16},
                              {5, 9, 12},
                              {7, 11, 14}},
                             Instrument::Bell,
                             Instrument::Pad,
                             1,
                             true,
                             false};
const Track platformer_track = {120,
                                55,
                                {{0, 4, 7},
                                 {9, 12, 16},
                                 {0, 4, 7},
                                 {2, 7, 11},
                                 {0, 4, 7},
                                 {9, 12, 16},
                                 {5, 9, 12},
                                 {2, 7, 11},
                                 {5, 9, 12},
                                 {0, 4, 7},
                                 {9, 12, 16},
                                 {2, 7, 11},
                                 {5, 9, 12},
                                 {0, 4, 7},
                                 {2, 7, 11},
                                 {0, 4, 7}},
                                Instrument::Pluck,
                                Instrument::Marimba,
                                2,
                                true,
                                true};

}  // namespace

void add_music(AssetPlan& plan) {
    add_sound(
        plan, "sfx/menu_snd.ogg", AssetKind::Music, [] { return render(menu_track); }, 0.3f, true);
    add_sound(
        plan, "sfx/actions_snd.ogg", AssetKind::Music, [] { return render(actions_track); }, 0.3f,
        true);
    add_sound(
        plan, "sfx/na_platformer_idle.ogg", AssetKind::Music,
        [] { return render(platformer_track); }, 0.3f, true);
}

}  // namespace lt::assets
