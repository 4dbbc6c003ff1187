/*
 * Compares the sincosf that the program calls with the next one in the dynamic linker's search
 * order, bit for bit, over a long run of repeating and random angles. A second test checks that
 * infinity sets errno and gives NaN on repeated calls too. It is built only with glibc.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#if defined(__GLIBC__)
#include <dlfcn.h>

namespace {

// Compares representations, because == would take 0.0f and -0.0f as equal.
uint32_t bitsOf(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

using Fn = void (*)(float, float*, float*);
// RTLD_NEXT skips the object holding this call and searches those loaded after it, so a sincosf
// defined in the program itself is passed over. The result is null if none follows.
Fn libmSincosf() { return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "sincosf")); }

// The engine's remembered rotations must give exactly libm's answer whatever
// came before: signed zeros, angles sharing a slot, repeats after evictions.
TEST(SineCache, EveryAnswerIsLibmsBitForBit) {
    Fn libm = libmSincosf();
    ASSERT_NE(libm, nullptr);
    const float quarter = 1.57079637f;
    std::vector<float> pool = {0.0f, -0.0f, quarter, -quarter, 3.14159274f, 1e-30f, -1e-30f, 1e-45f, 0.5f, 100000.0f, -7.25f};
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> any(-20.0f, 20.0f);
    for (int i = 0; i < 200; ++i) pool.push_back(any(rng));
    std::uniform_int_distribution<size_t> pick(0, pool.size() - 1);
    for (int i = 0; i < 50000; ++i) {
        // As 3 and 11 share no factor, every third call walks through all eleven fixed angles: i =
        // 0, 3, 6, 9, 12 picks 0, 3, 6, 9, 1.
        const float x = i % 3 == 0 ? pool[i % 11] : pool[pick(rng)];  // the first eleven come back often
        // Neither a sine nor a cosine can be 9 or 7, and the pairs differ, so an output left
        // unwritten fails the comparison.
        float s = 9, c = 9, ws = 7, wc = 7;
        volatile float vx = x;  // a call the compiler cannot fold
        sincosf(vx, &s, &c);
        libm(x, &ws, &wc);
        ASSERT_EQ(bitsOf(s), bitsOf(ws)) << "sin of " << x << " (bits " << bitsOf(x) << ") at call " << i;
        ASSERT_EQ(bitsOf(c), bitsOf(wc)) << "cos of " << x << " at call " << i;
    }
}

TEST(SineCache, InfinityStillReportsADomainErrorEachTime) {
    for (int i = 0; i < 3; ++i) {
        // Library calls do not reset errno, so without this the first call's EDOM would let the
        // later ones pass.
        errno = 0;
        float s = 0, c = 0;
        volatile float inf = std::numeric_limits<float>::infinity();
        sincosf(inf, &s, &c);
        EXPECT_EQ(errno, EDOM) << "call " << i;
        EXPECT_TRUE(std::isnan(s) && std::isnan(c));
    }
}

}  // namespace
#endif
