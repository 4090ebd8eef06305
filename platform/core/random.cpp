#include "platform/core/random.h"

namespace lt {

long Random::irandom(long n) {
    if (n <= 0) return 0;
    std::uniform_int_distribution<long> d(0, n);
    return d(gen_);
}

long Random::irandom_range(long low, long high) {
    if (low > high) std::swap(low, high);
    std::uniform_int_distribution<long> d(low, high);
    return d(gen_);
}

double Random::random(double n) {
    if (n <= 0) return 0;
    std::uniform_real_distribution<double> d(0.0, n);
    return d(gen_);
}

double Random::random_range(double low, double high) {
    if (low > high) std::swap(low, high);
    if (low == high) return low;
    std::uniform_real_distribution<double> d(low, high);
    return d(gen_);
}

}  // namespace lt
