/*
 * Drives rolling rocks, a falling rock and a zone that destroys enemies through real physics
 * frames. Every rock obeys the one static flag Rock::Run: the switch sets it, and a rock that
 * starts clears it again for all. A test must therefore let a spawned rock have its first frame
 * before it throws the switch.
 */
#include "EnemyWorld.h"
#include "enemies/Run.h"
#include "engine/physics/Physics.h"

namespace {

using enemytest::kFrame;
using enemytest::World;

// As the switch's animation does (the name Run is taken inside a test body).
void throwSwitch() { ::Run().StartRun(); }

TEST(Rock, HaltedAtLoadThenEveryRockRollsOnceTheSwitchAnimationThrowsIt) {
    World w("Rocks");
    engine::Object& r1 = w.obj("R1");
    engine::Object& r2 = w.obj("R2");
    w.frames(20);
    EXPECT_FALSE(Rock::Run);
    EXPECT_NEAR(r1.body->velocity().x, 0, 1e-3f);
    engine::Object* sw = w.spawn("RunTimed", {30, 1.5f, 0});
    w.seconds(1.9);
    EXPECT_FALSE(Rock::Run) << "the timed switch waits 2 s";
    w.seconds(0.2);
    ASSERT_TRUE(Rock::Run);
    EXPECT_EQ(sw->animator->state(), "thrown");
    EXPECT_TRUE(sw->audio->playing) << "the rumble starts with the throw";
    for (int f = 0; f < 25; ++f) {
        w.frame();
        for (engine::Object* r : {&r1, &r2}) {
            // 300 x 0.02 gives 6 units a second.
            EXPECT_NEAR(r->body->velocity().x, 300 * kFrame, 1e-4f);
            EXPECT_EQ(r->body->velocity().y, 0);
        }
    }
}

TEST(Rock, ADrivenRockHoldsItsHeightAndARockThatStartsLaterHaltsThemAll) {
    World w("Rocks");
    engine::Object& r1 = w.obj("R1");
    w.frames(3);
    throwSwitch();
    w.frame();
    r1.setPosition({26, 6, 0});  // off the ground: it would fall 20 units in a second
    r1.body->setVelocity({0, 0});
    w.seconds(1);
    EXPECT_GT(r1.position().y, 5) << "driven, it does not fall";
    // At 6 units a second from x = 26 it would reach 32; the bound leaves some slack for the
    // start.
    EXPECT_GT(r1.position().x, 31);

    engine::Object* late = w.spawn("Rock", {50, 1.75f, 0});
    w.frame();
    EXPECT_FALSE(Rock::Run);
    w.seconds(0.5);
    EXPECT_LT(r1.position().y, 3) << "halted, it falls under physics again";
    throwSwitch();
    w.frames(2);
    EXPECT_NEAR(late->body->velocity().x, 300 * kFrame, 1e-4f) << "and the late one rolls with the rest";
}

TEST(Rock, CrushesTheHeroAtOnce) {
    World w("Level1");
    w.frames(25);
    // Placed to the left of the hero because a driven rock rolls towards positive x.
    w.spawn("Rock", w.hero().position() + engine::Vec3{-1.2f, 0, 0});
    w.frame();  // a rock that starts halts the run: throw the switch after
    throwSwitch();
    w.seconds(0.5);
    EXPECT_EQ(w.obj("/Hud/UI/HealthFill").hud->image->fill, 0);
}

TEST(FallRock, LogsTegInEveryFrameItsPositionLiesInsideGround) {
    World w("Rocks");
    engine::Object& f = w.obj("F");
    w.seconds(1.5);
    EXPECT_LT(f.position().y, 1.8f) << "it fell by its own body and rests on the ground";
    EXPECT_EQ(w.logged("teg"), 0) << "resting on ground is not lying inside it";
    f.firstCollider()->setEnabled(false);  // so the ground does not push it out
    f.setPosition({40, 0.5f, 0});
    // With its collider off and no gravity, the rock stays inside the ground for all the counted
    // frames.
    f.body->setGravityScale(0);
    f.body->setVelocity({0, 0});
    int before = w.logged("teg");
    w.frames(5);
    EXPECT_GE(w.logged("teg") - before, 4);
}

TEST(Earth, DestroysAnEnemyThatWalksInLeavesHitAndLetsTheHeroBe) {
    World w("Rocks");
    engine::Object* troll = &w.obj("T");
    engine::ObjectRef ref(troll);
    int frames = 0;
    float lastX = troll->position().x;
    // The limit of 200 frames is 4 s of walking, so a troll that is never destroyed fails the
    // ASSERT below instead of hanging the test.
    while (ref && frames < 200) {
        // Noted before each frame, since the position can't be read once the troll is gone.
        lastX = ref->position().x;
        w.frame();
        ++frames;
    }
    ASSERT_FALSE(ref) << "the troll is gone";
    EXPECT_NEAR(lastX, 8 + 0.54f, 0.1f) << "as its edge meets the zone";
    EXPECT_EQ(w.logged("eee"), 1);
    ASSERT_EQ(w.count("hit"), 1);
    engine::Object* fx = w->find("hit");
    // The effect appears one step further left than the last noted position: 2 units/s x 0.02 s =
    // 0.04.
    EXPECT_NEAR(fx->position().x, lastX - 0.04f, 0.05f);
    EXPECT_TRUE(w->find("Stand")) << "the hero passes unaffected";
    EXPECT_TRUE(w->find("R1"));
    w.seconds(1);
    EXPECT_EQ(w.count("hit"), 0) << "the effect goes by itself";
}

}  // namespace
