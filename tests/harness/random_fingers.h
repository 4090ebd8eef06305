#pragma once
// Random fingers for the monkey and soak tests: up to five touch devices going down anywhere in
// the visible area, dragging and lifting, drawn from one seeded generator so a run replays
// exactly from its printed seed.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "tests/harness/harness.h"

namespace lt::test {

class RandomFingers {
public:
    RandomFingers(Harness& harness, std::uint64_t seed) : h_(harness), rng_(seed) {}

    // A uniform draw in [0, 1) from the same generator.
    double chance() { return chance_(rng_); }
    std::mt19937_64& rng() { return rng_; }

    // This frame's touches, before the frame runs: the first finger goes down more often than
    // the others; a finger that is down lifts or drags now and then.
    void step();
    // Lifts every finger that is down.
    void lift_all();

private:
    Harness& h_;
    std::mt19937_64 rng_;
    std::uniform_real_distribution<double> chance_{0, 1};
    bool held_[Input::device_count] = {};
    double x_[Input::device_count] = {}, y_[Input::device_count] = {};
};

// Every registered room but rm_start, where every run begins anyway; read once, from a game that
// is registered but not started (so first ask while no other engine runs).
const std::vector<std::string>& rooms_but_start();

}  // namespace lt::test
