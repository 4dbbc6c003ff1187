#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>
#include <optional>
#include <random>

#include "engine/physics/SensorOverlap.h"

namespace {

bool searched(const b2Shape& a, int ia, const b2Shape& b, int ib, const b2Transform& xa, const b2Transform& xb) {
    return engine::searchedOverlap(&a, ia, &b, ib, xa, xb);
}

b2CircleShape circle(float r, b2Vec2 at = {0, 0}) {
    b2CircleShape c;
    c.m_radius = r;
    c.m_p = at;
    return c;
}
b2PolygonShape box(float hx, float hy, float angle = 0) {
    b2PolygonShape p;
    p.SetAsBox(hx, hy, {0, 0}, angle);
    return p;
}
b2Transform at(float x, float y, float angle = 0) { return b2Transform(b2Vec2(x, y), b2Rot(angle)); }

struct Case {
    const char* what;
    float x, y;  // the circle's place; the other shape sits at the origin
    std::optional<bool> expected;
};

// A circle of 0.25 beside a box 2 x 1 (rounded by Box2D's polygon skin).
TEST(SensorOverlap, CircleBesideABox) {
    const b2CircleShape c = circle(0.25f);
    const b2PolygonShape b = box(1, 0.5f);
    const float skin = b.m_radius;
    const Case cases[] = {
        {"far to the right", 3, 0, false},
        {"centre inside", 0.3f, 0.1f, true},
        {"overlapping the top face", 0, 0.7f, true},
        {"just clear of the top face", 0, 0.5f + 0.25f + skin + 0.01f, false},
        {"within the skin only", 0, 0.5f + 0.25f + skin - 0.005f, true},
        {"touching the skin exactly", 0, 0.5f + 0.25f + skin, std::nullopt},
        // Boxes overlap, shapes do not: the corner is rounded.
        {"off the corner diagonally", 1 + 0.22f, 0.5f + 0.22f, false},
        {"on the corner diagonally", 1 + 0.15f, 0.5f + 0.15f, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto plain = engine::plainOverlap(&c, 0, &b, 0, at(k.x, k.y), at(0, 0));
        EXPECT_EQ(plain, k.expected);
        if (plain) {
            EXPECT_EQ(*plain, searched(c, 0, b, 0, at(k.x, k.y), at(0, 0)));
        }
        // Either order of the pair gives the same answer.
        EXPECT_EQ(engine::plainOverlap(&b, 0, &c, 0, at(0, 0), at(k.x, k.y)), plain);
    }
}

TEST(SensorOverlap, PairsWithoutACircleAreLeftToTheSearch) {
    const b2PolygonShape a = box(1, 1), b = box(1, 1);
    EXPECT_EQ(engine::plainOverlap(&a, 0, &b, 0, at(0, 0), at(10, 0)), std::nullopt);
}

// Wherever it answers, it says what Box2D's search says: random circles beside
// circles, turned boxes, edges and chain links, within 0.05 of touching, near
// the origin and far out in a level.
TEST(SensorOverlap, AgreesWithTheSearchWhereverItAnswers) {
    std::mt19937 rng(7);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    const b2Vec2 links[] = {{-2, 0}, {0, 0.5f}, {1.5f, 0.2f}, {3, 1}};
    b2ChainShape chain;
    chain.CreateChain(links, 4, {-3, 0}, {4, 1});
    b2EdgeShape edge;
    edge.SetTwoSided({-1, -0.5f}, {1.2f, 0.7f});
    int answered = 0, asked = 0;
    for (int i = 0; i < 20000; ++i) {
        const float base = i % 3 == 0 ? 0.0f : i % 3 == 1 ? 120.0f : -480.0f;
        const b2CircleShape c = circle(uniform(0.05f, 1.5f), {uniform(-0.3f, 0.3f), uniform(-0.3f, 0.3f)});
        const b2PolygonShape b = box(uniform(0.1f, 2), uniform(0.1f, 2), uniform(-3.2f, 3.2f));
        const b2CircleShape other = circle(uniform(0.05f, 1.5f), {uniform(-0.3f, 0.3f), uniform(-0.3f, 0.3f)});
        const b2Shape* shapes[] = {&b, &other, &edge, &chain};
        const b2Shape& s = *shapes[i % 4];
        const int child = &s == &chain ? i % 3 : 0;
        const b2Transform xs = at(base + uniform(-1, 1), base * 0.3f + uniform(-1, 1), uniform(-3.2f, 3.2f));
        // The circle along a random line from the shape, on the search's own
        // border between touching and apart (found by halving), or a little off it.
        const float angle = uniform(-3.2f, 3.2f), turn = uniform(-3.2f, 3.2f);
        auto placed = [&](float reach) {
            return at(xs.p.x + reach * std::cos(angle), xs.p.y + reach * std::sin(angle), turn);
        };
        float in = 0, out = 6;
        for (int k = 0; k < 30; ++k) {
            float mid = (in + out) / 2;
            (searched(c, 0, s, child, placed(mid), xs) ? in : out) = mid;
        }
        const b2Transform xc = placed(in + uniform(-0.05f, 0.05f));
        const bool truth = searched(c, 0, s, child, xc, xs);
        const auto plain = engine::plainOverlap(&c, 0, &s, child, xc, xs);
        ++asked;
        if (!plain) continue;
        ++answered;
        ASSERT_EQ(*plain, truth) << "case " << i << " circle at " << xc.p.x << "," << xc.p.y;
    }
    // Even this near the border most pairs are answered without the search.
    EXPECT_GT(answered, asked * 3 / 4);
}

}  // namespace
