#include <gtest/gtest.h>

#include <algorithm>

#include "Fixture.h"

using fixture::entriesOf;
using fixture::Recorder;

namespace {

// Compares whole entries, so "enter:Zone" does not also count contacts with other objects.
int count(const std::vector<std::string>& v, const std::string& s) { return static_cast<int>(std::count(v.begin(), v.end(), s)); }

struct Falling : ::testing::Test {
    fixture::World w;
    void SetUp() override { ASSERT_TRUE(w->loadSceneNow("Frame")); }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) w->frame();
    }
};

TEST_F(Falling, TriggerBeginContinueEndAndCollisionArriveWithTheOtherObject) {
    // Three seconds, enough to fall through the zone and come to rest.
    run(150);
    auto ball = entriesOf("ball");
    auto zone = entriesOf("zone");
    EXPECT_EQ(count(ball, "enter:Zone"), 1);
    EXPECT_EQ(count(zone, "enter:Ball"), 1);
    EXPECT_GT(count(ball, "stay:Zone"), 0);
    EXPECT_EQ(count(zone, "exit:Ball"), 1);
    EXPECT_EQ(count(ball, "collide:Ground"), 1);
    // enter comes before stay, stay before exit
    auto at = [&](const std::string& s) { return std::find(zone.begin(), zone.end(), s) - zone.begin(); };
    // A missing entry gets the index past the end. A missing exit would therefore pass the second
    // comparison, but the count above has already ruled that out.
    EXPECT_LT(at("enter:Ball"), at("stay:Ball"));
    EXPECT_LT(at("stay:Ball"), at("exit:Ball"));
    // It came to rest on the ground row (top at y = 1).
    EXPECT_NEAR(w->find("Ball")->position().y, 1.5f, 0.05f);
}

TEST_F(Falling, NoPhysicsStepAtTimeScaleZero) {
    float y = w->find("Ball")->position().y;
    w->setTimeScale(0);
    run(50);
    // Compared exactly, since even a single step of gravity would change it.
    EXPECT_EQ(w->find("Ball")->position().y, y);
    EXPECT_EQ(count(entriesOf("zone"), "update"), 50);
}

TEST_F(Falling, PointQuerySeesOnlyItsLayers) {
    engine::Physics& p = w->physics();
    // A mask has one bit for each layer, so a layer index of 3 would become 8.
    engine::LayerMask ground{1u << p.layerIndex("Ground")};
    engine::LayerMask zone{1u << p.layerIndex("Zone")};
    run(1);
    EXPECT_NE(p.overlapPoint({3.5f, 0.5f}, ground), nullptr);     // bottom row
    EXPECT_NE(p.overlapPoint({6.5f, 1.5f}, ground), nullptr);     // the step
    EXPECT_EQ(p.overlapPoint({3.5f, 1.5f}, ground), nullptr);     // air above the row
    EXPECT_EQ(p.overlapPoint({3.5f, 0.5f}, zone), nullptr);       // ground is not a zone
    EXPECT_NE(p.overlapPoint({13.0f, 4.0f}, zone), nullptr);
    EXPECT_EQ(p.overlapPoint({13.0f, 4.0f}, ground), nullptr);
    // The ray starts above the zone point tested before and passes through it; the mask leaves the
    // zone out, so the first hit is the top of the ground row.
    auto hit = p.raycast({13, 8}, {0, -1}, 20, ground);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 1.0f, 0.02f);
}

TEST_F(Falling, CollidersToldToIgnoreEachOtherPassThrough) {
    engine::Object* ball = w->find("Ball");
    engine::Object* ground = w->find("Ground");
    ASSERT_NE(ground, nullptr);
    // Ignoring works on pairs of colliders, and the ground's tiles may have merged into several.
    // One pair left out could still stop the ball.
    for (auto& c : ground->colliders) w->physics().ignoreCollision(ball->firstCollider(), c.get());
    run(150);
    EXPECT_LT(ball->position().y, 0.0f);
    EXPECT_EQ(count(entriesOf("ball"), "collide:Ground"), 0);
}

TEST_F(Falling, SolidTilesBecomeFewMergedColliders) {
    engine::Object* ground = w->find("Ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_LE(ground->colliders.size(), 3u);  // 23 solid tiles: the row and the step
}

// A force acts during the next step only: the speed it leaves is kept by the
// steps after it, and a second push adds as much again.
TEST_F(Falling, ForceActsDuringOneStepOnly) {
    engine::Object* ball = w->find("Ball");
    auto steps = [&](int n) {
        for (int i = 0; i < n; ++i) w->frame(0.02);
    };
    steps(1);
    ball->body->setGravityScale(0);
    ball->body->setVelocity({0, 0});
    ball->body->addForce({50, 0});
    steps(1);
    const float once = ball->body->velocity().x;
    EXPECT_NEAR(once, 50 * 0.02f, 1e-4);  // F / m times the step, mass 1
    steps(5);
    EXPECT_EQ(ball->body->velocity().x, once);
    ball->body->addForce({50, 0});
    steps(1);
    const float twice = ball->body->velocity().x;
    EXPECT_NEAR(twice, 2 * once, 1e-4);
    steps(5);
    EXPECT_EQ(ball->body->velocity().x, twice);
    EXPECT_EQ(ball->body->velocity().y, 0);
}

TEST_F(Falling, ObjectMovedByPositionKeepsBodyInStep) {
    engine::Object* ball = w->find("Ball");
    run(10);
    // The body has to follow this change, or the next step would put the object back where the
    // body was.
    ball->setPosition({2, 8, 0});
    run(1);
    EXPECT_NEAR(ball->position().x, 2, 1e-4);
    EXPECT_LT(ball->position().y, 8);  // still falls from there
}

}  // namespace

namespace {

TEST_F(Falling, FrozenXBodyIsMovedOnlyByPosition) {
    engine::Object* ball = w->find("Ball");
    ball->body->freezeX = true;
    // At this speed ten frames, 0.2 s, would carry a free body 1.2 units to the side.
    ball->body->setVelocity({6, 0});
    float x = ball->position().x;
    run(10);
    EXPECT_FLOAT_EQ(ball->position().x, x);
    ball->translate({0.5f, 0, 0});
    run(1);
    EXPECT_FLOAT_EQ(ball->position().x, x + 0.5f);
    EXPECT_LT(ball->position().y, 7);  // gravity still acts
}

}  // namespace
