#pragma once
// The game's one random generator. Seeded from the clock at start-up, or from --seed.

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace lt {

class Random {
public:
    void seed(std::uint64_t s) { gen_.seed(s); }

    // A whole number in 0..n (both included).
    long irandom(long n);
    // A whole number in low..high (both included, in either order).
    long irandom_range(long low, long high);
    // A real number in 0..n (n excluded).
    double random(double n);
    double random_range(double low, double high);

    template <class T>
    void shuffle(std::vector<T>& v) {
        for (std::size_t i = v.size(); i > 1; --i) {
            std::size_t j = static_cast<std::size_t>(irandom(static_cast<long>(i - 1)));
            std::swap(v[i - 1], v[j]);
        }
    }
    template <class T>
    const T& choose(const std::vector<T>& v) {
        return v[static_cast<std::size_t>(irandom(static_cast<long>(v.size()) - 1))];
    }

private:
    std::mt19937_64 gen_{1};
};

}  // namespace lt
