#pragma once
// The one seeded generator of a run. Its own arithmetic (splitmix64) so that a
// seed gives the same numbers with every compiler and standard library.
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) : state_(seed) {}
    void seed(uint64_t s) { state_ = s; }
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform integer in [a, b); a when the range is empty.
    int range(int a, int b) {
        if (b <= a) return a;
        uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
        return static_cast<int>(a + static_cast<int64_t>(next() % span));
    }
    // Uniform real in the closed range [a, b].
    float range(float a, float b) {
        double u = static_cast<double>(next() >> 11) / static_cast<double>((1ull << 53) - 1);
        return static_cast<float>(a + (b - a) * u);
    }

private:
    uint64_t state_;
};

}  // namespace engine
