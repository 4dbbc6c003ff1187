/*
 * Puts trolls into a patrol scene and Level1, steps the engine, and checks how they walk, turn,
 * react to hits, die and hurt the hero. Most tests spawn a marker, bullet or troll where two
 * colliders will overlap, run a few frames so that the physics step reports the contact, and then
 * read positions, animator parameters and counts of spawned objects. The lengths of those runs
 * matter: they are chosen against the 0.3 s hit reaction and the 2 s life of a sound copy, so
 * changing one can change a count further down.
 */
#include <vector>

#include "EnemyWorld.h"
#include "engine/physics/Physics.h"

namespace {

using enemytest::kFrame;
using enemytest::World;

TEST(Troll, WalksLeftAtTwoUnitsFromItsFirstFrameAndTurnsOnlyAtItsMarkers) {
    World w("Patrol");
    engine::Object& t1 = w.obj("T1");
    engine::Object& t2 = w.obj("T2");
    float x1 = t1.position().x, x2 = t2.position().x;
    w.frame();
    EXPECT_NEAR(t1.position().x - x1, -2 * kFrame, 1e-4f);
    EXPECT_NEAR(t2.position().x - x2, -2 * kFrame, 1e-4f);
    EXPECT_FLOAT_EQ(t1.localScale.x, 0.34f) << "faces left at positive scale";

    std::vector<float> turnsLeft, turnsRight;
    float prev = t1.position().x, dir = -1;
    for (int f = 0; f < 1000; ++f) {
        float before2 = t2.position().x;
        w.frame();
        EXPECT_NEAR(t2.position().x - before2, -2 * kFrame, 1e-4f) << "no markers, no turn (frame " << f << ")";
        // A troll that stood still would count as walking left here, but the next check rejects
        // it, since each frame has to cover 0.04 units.
        float x = t1.position().x, d = x > prev ? 1.0f : -1.0f;
        EXPECT_NEAR(std::abs(x - prev), 2 * kFrame, 1e-4f) << "frame " << f;
        EXPECT_FLOAT_EQ(t1.localScale.x, d > 0 ? -0.34f : 0.34f) << "faces the way it walks (frame " << f << ")";
        // prev is still the position before this frame, so what is stored is the outermost point
        // the troll reached, not its first step back.
        if (d != dir) (d > 0 ? turnsRight : turnsLeft).push_back(prev);
        dir = d;
        prev = x;
    }
    // 20 s at 2 units/s along a walk of 8.9 units: five turns.
    ASSERT_GE(turnsRight.size(), 3u);
    ASSERT_GE(turnsLeft.size(), 2u);
    // The troll's collider is 1.09 wide, the markers 0.5: it turns as their edges meet.
    for (float x : turnsRight) EXPECT_NEAR(x, 15 + 0.25f + 0.54f, 0.1f);
    // The expected turning points are 15.79 and 24.21: the marker's centre plus or minus half of
    // each width. A contact is noticed only once per step of 0.04 units, so the tolerance of 0.1
    // leaves room for about two steps of overlap.
    for (float x : turnsLeft) EXPECT_NEAR(x, 25 - 0.25f - 0.54f, 0.1f);
    EXPECT_EQ(w.logged("ee"), static_cast<int>(turnsLeft.size()));
}

TEST(Troll, AnEnemyEndMetWhileWalkingLeftKeepsItWalkingLeftAndLogsAgain) {
    World w("Level1");
    engine::Object* t = w.spawn("Troll", {30, 1.9f, 0});
    w.frame();
    for (int i = 0; i < 2; ++i) {
        // The marker is placed on the troll, so they overlap at the next physics step. The first
        // marker stays in the scene, and a total of 2 in the log shows one line per marker met,
        // not one per frame of overlap.
        w.spawn("EnemyEnd", t->position());
        w.frames(2);
    }
    float x = t->position().x;
    w.frame();
    EXPECT_LT(t->position().x, x);
    EXPECT_EQ(w.logged("ee"), 2);
}

// Two hits of either kind kill; every hit plays DeathSound, death once more,
// and leaves one diamond. Bullets are spent on every troll they reach.
struct HitCase {
    const char* name;
    bool strike;
};

class TrollHits : public ::testing::TestWithParam<HitCase> {};

TEST_P(TrollHits, TwoHitsKillAndTheDeathLeavesOneDiamondAndTwoSounds) {
    World w("Level1");
    w.frames(25);  // the hero settles at x = 10
    engine::Object& hero = w.hero();
    if (GetParam().strike) {
        w.spawn("Steck", hero.position());
        w.frames(2);
    }
    engine::Object* t = w.spawn("Troll", hero.position() + engine::Vec3{1.5f, -0.1f, 0});
    // Reads the troll's position anew at each call, because it walks on between hits. A strike
    // needs the extra frames after the key press to reach the troll, which stands beside the hero.
    auto hit = [&] {
        if (GetParam().strike) {
            w.tapKey("Q");
            w.frames(4);
        } else {
            w.spawn("Bullet", t->position());
            w.frames(2);
            EXPECT_EQ(w.count("Bullet"), 0) << "the bullet is destroyed";
        }
    };
    hit();
    EXPECT_EQ(w.count("SndTrollHit"), 1);
    EXPECT_EQ(w.count("TrollDimound"), 0);
    EXPECT_TRUE(t->firstCollider()->enabled());
    // 20 frames are 0.4 s: longer than the 0.3 s reaction, yet short of the 2 s a sound copy
    // lives. The first hit's copy is therefore still counted below, which makes 1 + 2 = 3.
    w.frames(20);  // the reaction is over
    hit();
    EXPECT_EQ(w.count("SndTrollHit"), 3) << "one for the hit, one for the death";
    EXPECT_EQ(w.count("TrollDimound"), 1);
    EXPECT_FALSE(t->firstCollider()->enabled()) << "nothing reaches a dead troll";
    EXPECT_TRUE(t->animator->getBool("dead"));
    if (GetParam().strike) { EXPECT_EQ(w.hud("SteckText"), "18") << "each strike that reached the troll was charged once"; }

    // Dead: it stays, keeps its facing, does not move, and a bullet passes.
    w.frames(20);
    float x = t->position().x, sx = t->localScale.x;
    w.spawn("Bullet", t->position());
    w.frames(30);
    EXPECT_EQ(t->position().x, x);
    EXPECT_EQ(t->localScale.x, sx);
    EXPECT_EQ(w.count("Bullet"), 1);
    // Together with the 20 and 30 frames above, these 75 come to 2.5 s since the death, past the
    // life of its sounds.
    w.seconds(1.5);
    EXPECT_EQ(w.count("SndTrollHit"), 0) << "sound copies go 2 s after they start";
}

INSTANTIATE_TEST_SUITE_P(Kinds, TrollHits, ::testing::Values(HitCase{"Bullets", false}, HitCase{"Strikes", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Troll, ASecondHitWithinTheReactionStillCountsAndKills) {
    World w("Level1");
    engine::Object* t = w.spawn("Troll", {30, 1.9f, 0});
    w.frame();
    w.spawn("Bullet", t->position());
    w.frames(3);
    EXPECT_TRUE(t->animator->getBool("hit"));
    w.spawn("Bullet", t->position());
    w.frames(2);
    EXPECT_EQ(w.count("TrollDimound"), 1);
    EXPECT_EQ(w.count("Bullet"), 0);
}

// Both bullets meet the troll in the same physics step: the first kills it and
// switches its collider off, so the second reaches nothing.
TEST(Troll, TwoBulletsInOneStepAfterAHitKillItOnce) {
    World w("Level1");
    engine::Object* t = w.spawn("Troll", {30, 1.9f, 0});
    w.frame();
    w.spawn("Bullet", t->position());
    w.frames(20);  // one hit taken, the reaction over
    ASSERT_EQ(w.count("TrollDimound"), 0);
    int sounds = w.count("SndTrollHit");
    w.spawn("Bullet", t->position());
    w.spawn("Bullet", t->position());
    w.frames(2);
    EXPECT_EQ(w.count("TrollDimound"), 1) << "one death, one diamond";
    EXPECT_EQ(w.count("SndTrollHit"), sounds + 2) << "the killing hit and the death; the second bullet reached nothing";
    EXPECT_EQ(w.count("Bullet"), 1) << "the second bullet flies on";
}

TEST(Troll, FreezesForTheReactionAndAMarkerMetJustBeforeTurnsItAfterwards) {
    World w("Level1");
    engine::Object* t = w.spawn("Troll", {30, 1.9f, 0});
    w.frames(3);
    // The marker and the bullet arrive in the same step.
    w.spawn("EnemyStart", t->position());
    w.spawn("Bullet", t->position());
    float x = t->position().x;
    w.frame();
    int frozen = 0;
    // The position must equal x exactly, so the hit has to stop the troll before it walks in the
    // very frame the bullet arrives. Otherwise frozen stays 0 and the duration check fails. The
    // bound of 100 ends the loop should the troll never move again.
    while (t->position().x == x && frozen < 100) {
        EXPECT_FLOAT_EQ(t->localScale.x, 0.34f) << "the facing waits too";
        // The reaction lasts about 15 frames. The weight is checked only for the first 14, as it
        // may already be back at 0 in the last frozen frame.
        if (frozen < 14) { EXPECT_FLOAT_EQ(t->animator->layerWeight(1), 1) << "frame " << frozen; }
        w.frame();
        ++frozen;
    }
    EXPECT_NEAR(frozen * kFrame, 0.3f, 0.03f);
    EXPECT_GT(t->position().x, x) << "walks right once the reaction is over";
    EXPECT_FLOAT_EQ(t->localScale.x, -0.34f);
    EXPECT_FLOAT_EQ(t->animator->layerWeight(1), 0);
    EXPECT_FALSE(t->animator->getBool("hit"));
}

TEST(Troll, IsTaggedEnemySoTheHeroTakesTwentyFromIt) {
    World w("Level1");
    w.frames(25);
    w.spawn("Troll", w.hero().position() + engine::Vec3{0.3f, 0, 0});
    w.frames(3);
    EXPECT_NEAR(w.obj("/Hud/UI/HealthFill").hud->image->fill, 0.8f, 1e-4f);
}

}  // namespace
