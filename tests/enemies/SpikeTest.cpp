/*
 * Checks that spikes draw their speed once, patrol between markers along their own axis and ignore
 * bullets and trolls. The speed comes from the engine's seeded random numbers, so a second
 * generator with the same seed predicts it, provided that the draws happen in the same order.
 */
#include <set>

#include "EnemyWorld.h"
#include "engine/core/Random.h"

namespace {

using enemytest::kFrame;
using enemytest::World;

TEST(Spike, SpeedIsTwoOrFourDrawnOncePerSpike) {
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        World w("Patrol", seed);
        engine::Random expected(seed);  // the spikes draw in scene order, S1 first
        // Both draws must come in this order. The upper bound is exclusive, so the factor is 1 or
        // 2 and the speed 2 or 4.
        int s1 = 2 * expected.range(1, 3), s2 = 2 * expected.range(1, 3);
        engine::Object& a = w.obj("S1");
        engine::Object& b = w.obj("S2");
        for (int f = 0; f < 400; ++f) {
            engine::Vec3 pa = a.position(), pb = b.position();
            w.frame();
            // The absolute value lets the check hold across turns: a turn may not cost a frame or
            // shorten a step.
            ASSERT_NEAR(std::abs(a.position().x - pa.x), s1 * kFrame, 1e-4f) << "seed " << seed << " frame " << f;
            ASSERT_NEAR(std::abs(b.position().y - pb.y), s2 * kFrame, 1e-4f) << "seed " << seed << " frame " << f;
        }
        seen.insert(s1);
        seen.insert(s2);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 4}));
}

TEST(Spike, StartsTowardsNegativeXAndTurnsAtItsMarkersAlongItsOwnAxis) {
    World w("Patrol");
    engine::Object& flat = w.obj("S1");
    engine::Object& upright = w.obj("S2");
    engine::Vec3 f0 = flat.position(), u0 = upright.position();
    w.frame();
    EXPECT_LT(flat.position().x, f0.x);
    EXPECT_LT(upright.position().y, u0.y) << "a quarter turn makes negative x point down";
    float lowX = 1e9f, highX = -1e9f, lowY = 1e9f, highY = -1e9f;
    // 20 s at the slower speed of 2 is a path of 40 units, enough to reach both markers several
    // times.
    for (int f = 0; f < 1000; ++f) {
        w.frame();
        EXPECT_NEAR(upright.position().x, u0.x, 1e-3f) << "the turned spike moves only up and down";
        EXPECT_EQ(flat.position().y, f0.y);
        lowX = std::min(lowX, flat.position().x), highX = std::max(highX, flat.position().x);
        lowY = std::min(lowY, upright.position().y), highY = std::max(highY, upright.position().y);
    }
    // Both stay between their markers (x 16..24; y 3..9), turning where the edges meet.
    EXPECT_NEAR(lowX, 16 + 0.25f + 0.85f, 0.15f);
    EXPECT_NEAR(highX, 24 - 0.25f - 0.85f, 0.15f);
    EXPECT_GT(lowY, 3);
    EXPECT_LT(highY, 9);
    EXPECT_LT(lowY, 4.5f);
    EXPECT_GT(highY, 7.5f);
}

TEST(Spike, BulletsAndTheHeroDoNotStopOrTurnIt) {
    World w("Level1");
    engine::Object* s = w.spawn("Spike", {20, 3, 0});
    w.frame();
    for (const char* what : {"Bullet", "Troll"}) {
        w.spawn(what, s->position());
        float x = s->position().x;
        w.frames(3);
        // Still moving to negative x shows that the contact neither stopped nor turned it.
        EXPECT_LT(s->position().x, x) << what;
    }
    EXPECT_EQ(w.count("Bullet"), 1) << "a spike spends no bullet";
}

}  // namespace
