#include <set>
#include <vector>

#include "EnemyWorld.h"
#include "engine/physics/Physics.h"

namespace {

using enemytest::kFrame;
using enemytest::World;

// An object marked destroyed can still be in the engine's list, hence the second check. The engine
// owns the objects, so take a new list after stepping instead of keeping an old one.
std::vector<engine::Object*> shots(World& w) {
    std::vector<engine::Object*> out;
    for (auto& o : w->objects())
        if (o->name == "FireShot" && !o->destroyed) out.push_back(o.get());
    return out;
}

TEST(FireCannon, ShootsInItsFirstFrameThenEveryThreeSecondsTowardsTheHerosSide) {
    World w("Cannon");
    engine::Object& cannon = w.obj("C");
    w.frame();
    ASSERT_EQ(shots(w).size(), 1u) << "the first shot leaves in the first frame update";
    EXPECT_TRUE(FireCannon::Right);
    EXPECT_FALSE(FireCannon::left);
    EXPECT_EQ(cannon.localScale.x, 1);
    engine::Object* first = shots(w)[0];
    EXPECT_NEAR(first->position().x, cannon.findChild("Muzzle")->position().x, 1e-4f);
    w.frame();
    EXPECT_NEAR(first->body->velocity().x, -100 * kFrame, 1e-5f) << "2 units/s at 50 frames a second";
    EXPECT_EQ(first->body->velocity().y, 0);
    EXPECT_EQ(first->localScale, (engine::Vec3{0.1f, 0.1f, 0.1f}));
    EXPECT_EQ(first->rotation().z, 90) << "the shot keeps its template's rotation";

    // Each 3 s wait ends after the frame updates; the next frame update shoots.
    // The first shot goes 8 s after its first frame.
    std::set<engine::Object*> seen{first};
    // Two frames have already run, so the loop counts on from 3. A wait of 3 s is 150 frames:
    // begun in frame 1, it ends late in frame 151 and the shot leaves in frame 152. The period is
    // therefore 151 frames, which gives 303 and 454 next.
    std::vector<int> spawnedAt;
    engine::ObjectRef firstRef(first);
    int goneAt = 0;
    for (int f = 3; f <= 460; ++f) {
        w.frame();
        for (engine::Object* s : shots(w))
            if (seen.insert(s).second) spawnedAt.push_back(f);
        if (!firstRef && !goneAt) goneAt = f;
    }
    EXPECT_EQ(goneAt, 2 + 400) << "destroyed 8 s after its first frame (frame 2)";
    EXPECT_EQ(spawnedAt, (std::vector<int>{152, 303, 454}));
}

TEST(FireCannon, MirrorsWhenTheHeroPassesAndLaterShotsFlyTheOtherWay) {
    World w("Cannon");
    engine::Object& cannon = w.obj("C");
    engine::Object& stand = w.obj("Stand");
    w.frames(2);
    engine::Object* before = shots(w).at(0);
    stand.setPosition({20, 1.9f, 0});  // exactly at the cannon: nothing changes
    w.frames(5);
    EXPECT_TRUE(FireCannon::Right);
    EXPECT_EQ(cannon.localScale.x, 1);
    stand.setPosition({30, 1.9f, 0});
    w.frame();
    EXPECT_TRUE(FireCannon::left);
    EXPECT_FALSE(FireCannon::Right);
    EXPECT_EQ(cannon.localScale.x, -1);
    w.seconds(3);
    auto now = shots(w);
    // By now 2 + 5 + 1 + 150 = 158 frames have run, so the shot of frame 152 is out while the
    // first, which lasts until frame 402, is still there.
    ASSERT_EQ(now.size(), 2u);
    engine::Object* after = now[0] == before ? now[1] : now[0];
    EXPECT_NEAR(after->body->velocity().x, 100 * kFrame, 1e-5f);
    // With the shot turned by 90 degrees, its own y axis lies along the world's x, so the negative
    // y scale mirrors it along its line of flight.
    EXPECT_EQ(after->localScale, (engine::Vec3{0.1f, -0.1f, 0.1f}));
    EXPECT_NEAR(before->body->velocity().x, -100 * kFrame, 1e-5f) << "a shot in flight keeps its direction";
}

// Equal x changes nothing either way: a cannon facing right (the hero passed
// to its right) still does once the hero stands exactly at it.
TEST(FireCannon, AHeroExactlyAtTheCannonLeavesItFacingTheSideItFaced) {
    World w("Cannon");
    engine::Object& cannon = w.obj("C");
    engine::Object& stand = w.obj("Stand");
    w.frames(2);
    stand.setPosition({30, 1.9f, 0});
    w.frame();
    ASSERT_TRUE(FireCannon::left);
    stand.setPosition({cannon.position().x, 1.9f, 0});
    w.frames(3);
    EXPECT_TRUE(FireCannon::left);
    EXPECT_FALSE(FireCannon::Right);
    EXPECT_EQ(cannon.localScale.x, -1);
}

TEST(FireCannon, WithTwoCannonsEveryShotFliesAsTheCannonThatUpdatedLastSays) {
    World w("TwoCannons");  // the hero stand-in between them; CR updates after CL
    w.frames(2);
    auto s = shots(w);
    ASSERT_EQ(s.size(), 2u);
    // Both cannons shoot in frame 1, but they write the same static flags. What CR wrote last is
    // what both shots go by, so both fly towards -x.
    for (engine::Object* shot : s) EXPECT_NEAR(shot->body->velocity().x, -100 * kFrame, 1e-5f) << "even CL's, which faces +x";
    EXPECT_EQ(w.obj("CL").localScale.x, -1);
    EXPECT_EQ(w.obj("CR").localScale.x, 1);
}

TEST(FireCannon, ShotsAndFireballsAreTaggedEnemySoTheyHurtTheHero) {
    for (const char* what : {"FireShot", "FireBall"}) {
        World w("Level1");
        w.frames(25);
        w.spawn(what, w.hero().position());
        w.frames(3);
        EXPECT_NEAR(w.obj("/Hud/UI/HealthFill").hud->image->fill, 0.8f, 1e-4f) << what;
    }
}

TEST(FireBalls, SpinAtAWholeNumberOf80To199DegreesPerSecondDrawnOnce) {
    std::set<int> seen;
    // Twelve seeds with two fireballs each give 24 draws from 120 possible speeds. Repeats are
    // allowed for, so the test asks only for more than 10 different values. The 50 frames measured
    // are one second, which makes the angle turned the speed itself.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        World w("Level1", seed);
        engine::Object* a = w.spawn("FireBall", {20, 5, 0});
        engine::Object* b = w.spawn("FireBall", {24, 5, 0});
        w.frame();
        float ra = a->rotation().z, rb = b->rotation().z;
        w.frames(50);
        float sa = (a->rotation().z - ra), sb = (b->rotation().z - rb);
        EXPECT_NEAR(sa, std::round(sa), 0.05f);
        EXPECT_GE(sa, 80);
        EXPECT_LE(sa, 199);
        EXPECT_GE(sb, 80);
        EXPECT_LE(sb, 199);
        seen.insert(static_cast<int>(std::lround(sa)));
        seen.insert(static_cast<int>(std::lround(sb)));
        EXPECT_NEAR(a->position().x, 20, 1e-5f) << "it only turns";
    }
    EXPECT_GT(seen.size(), 10u) << "fireballs usually spin at different speeds";
}

}  // namespace
