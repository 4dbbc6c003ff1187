#include <cmath>
#include <set>

#include "FurnitureWorld.h"
#include "engine/core/Random.h"

namespace {

using furniture_test::World;

constexpr float kFrame = 0.02f;

// Vertical speed of a star in its first frame, in units per second.
float firstSpeed(World& w, const std::string& name) {
    float y = w.obj(name).position().y;
    w.frames(1);
    return (w.obj(name).position().y - y) / kFrame;
}

TEST(Star, StartsUpAndTurnsOnlyAtTheMarkers) {
    World w("Stars");
    const char* names[] = {"StarA", "StarB"};
    float prev[2], dir[2] = {1, 1}, step[2];
    for (int i = 0; i < 2; ++i) prev[i] = w.obj(names[i]).position().y;
    w.frames(1);
    for (int i = 0; i < 2; ++i) {
        step[i] = w.obj(names[i]).position().y - prev[i];
        EXPECT_GT(step[i], 0) << names[i] << " starts moving up";
        prev[i] = w.obj(names[i]).position().y;
    }
    // Follow both for 6 s, at one speed either way: every turn happens at a
    // marker and logs one "eee".
    std::vector<float> tops, bottoms;
    for (int f = 0; f < 300; ++f) {
        w.frames(1);
        for (int i = 0; i < 2; ++i) {
            float y = w.obj(names[i]).position().y;
            EXPECT_NEAR(std::abs(y - prev[i]), step[i], 1e-4f) << names[i] << " frame " << f;
            float d = y > prev[i] ? 1.0f : -1.0f;
            if (d != dir[i]) (dir[i] > 0 ? tops : bottoms).push_back(prev[i]);
            dir[i] = d;
            prev[i] = y;
        }
    }
    ASSERT_GE(tops.size(), 4u);
    ASSERT_GE(bottoms.size(), 4u);
    // The "End" markers' lower edges are at 7.75, the "Start" markers' upper
    // edges at 1.25; a star's radius is 0.4 and it moves at most 0.18 a frame.
    for (float t : tops) EXPECT_NEAR(t, 7.35f + 0.2f, 0.25f);
    for (float b : bottoms) EXPECT_NEAR(b, 1.65f - 0.2f, 0.25f);
    EXPECT_EQ(w.logged("eee"), static_cast<int>(tops.size() + bottoms.size()));
}

TEST(Star, PictureSpinsAt300DegreesPerSecondGoingUpAndDown) {
    World w("Stars");
    engine::Object& picture = *w.obj("StarA").findChild("Picture");
    engine::Object& star = w.obj("StarA");
    bool sawUp = false, sawDown = false;
    for (int f = 0; f < 200; ++f) {
        float before = picture.rotation().z, y = star.position().y;
        w.frames(1);
        EXPECT_NEAR(picture.rotation().z - before, 300 * kFrame, 1e-3f) << "frame " << f;
        (star.position().y > y ? sawUp : sawDown) = true;
    }
    EXPECT_TRUE(sawUp && sawDown);
    EXPECT_EQ(star.rotation().z, 0) << "only the picture turns, so the star moves straight";
}

TEST(Star, SpeedsAreWholeNumbersFiveToNineFromTheRunsRandomNumbers) {
    std::set<int> seen;
    bool differ = false;
    for (uint64_t seed = 1; seed <= 25; ++seed) {
        World w("Stars", seed);
        engine::Random expected(seed);
        // Scene order: StarA draws first.
        int a = expected.range(5, 10), b = expected.range(5, 10);
        float sa = firstSpeed(w, "StarA");
        float sb = (w.obj("StarB").position().y - 4) / kFrame;
        EXPECT_NEAR(sa, a, 1e-3f) << "seed " << seed;
        EXPECT_NEAR(sb, b, 1e-3f) << "seed " << seed;
        seen.insert(static_cast<int>(std::lround(sa)));
        differ = differ || a != b;
    }
    EXPECT_EQ(seen, (std::set<int>{5, 6, 7, 8, 9}));
    EXPECT_TRUE(differ) << "two stars usually move at different speeds";
}

}  // namespace
