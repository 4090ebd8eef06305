#pragma once
// Printing the benchmarks' figures, one per line as "name: value unit", and their statistics.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/runtime/engine.h"

namespace lt::bench {

inline void figure(const char* name, double value, const char* unit) {
    std::printf("%s: %.3f %s\n", name, value, unit);
}

inline double mean(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0 : s / static_cast<double>(v.size());
}

inline double p99(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(0.99 * static_cast<double>(v.size() - 1))];
}

// The update and draw times of the frames a game was played in, gathered over several games.
struct PlayedFrames {
    std::vector<double> update, draw;

    // Adds the frames run since the stats held `from` of them.
    void add_since(const FrameStats& stats, std::size_t from) {
        update.insert(update.end(), stats.update_ms.begin() + static_cast<long>(from),
                      stats.update_ms.end());
        draw.insert(draw.end(), stats.draw_ms.begin() + static_cast<long>(from),
                    stats.draw_ms.end());
    }
    // Prints <game>_frames and the mean and p99 of <game>_update and <game>_draw.
    void print(const std::string& game) const {
        figure((game + "_frames").c_str(), static_cast<double>(update.size()), "frames");
        figure((game + "_update_mean").c_str(), mean(update), "ms");
        figure((game + "_update_p99").c_str(), p99(update), "ms");
        figure((game + "_draw_mean").c_str(), mean(draw), "ms");
        figure((game + "_draw_p99").c_str(), p99(draw), "ms");
    }
};

}  // namespace lt::bench
