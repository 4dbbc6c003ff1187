// Enemies, spikes, water and rocks; the hurt state, death and the restart.
#include "HeroWorld.h"

namespace herotest {
namespace {

using Clips = std::vector<std::string>;

// Touches `hazard` once: spawned on the hero, gone after the frame.
Clips touch(World& w, const std::string& hazard) {
    engine::Object* h = w.spawnOnHero(hazard);
    w.frame();
    w->destroy(h);
    w.frame();
    return w.heard.take();
}

TEST(HeroDamage, FiveEnemyHitsKill) {
    struct Hit {
        float health;
        Clips sounds;
    };
    const Hit hits[] = {{80, {kHurt}}, {60, {kHurt}}, {40, {kHurt}}, {20, {kHurt}}, {0, {kDeath, kLose}}};
    World w;
    w.load();
    w.settle();
    for (size_t i = 0; i < std::size(hits); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(touch(w, "Enemy"), hits[i].sounds);
        EXPECT_FLOAT_EQ(w.health(), hits[i].health);
        EXPECT_FLOAT_EQ(w.anim().layerWeight(1), 1) << "hurt";
        EXPECT_EQ(touch(w, "Enemy"), Clips{}) << "an enemy during the hurt state does nothing";
        EXPECT_FLOAT_EQ(w.health(), hits[i].health);
        if (i + 1 < std::size(hits)) {
            EXPECT_FALSE(w.hudShown("DeadPic"));
            w.seconds(2);
            EXPECT_FLOAT_EQ(w.anim().layerWeight(1), 0) << "the hurt state lasts 2 s";
        }
    }
    EXPECT_TRUE(w.hudShown("DeadPic"));
    EXPECT_EQ(w.anim().getInteger("Dead"), 1);
}

// The hurt state ends 2 s after the hit, to the frame.
TEST(HeroDamage, HurtStateLastsTwoSeconds) {
    World w;
    w.load();
    w.settle();
    w.spawnOnHero("Enemy");
    w.frame();
    w.frames(100);  // the wait ends after this frame's update...
    EXPECT_FLOAT_EQ(w.anim().layerWeight(1), 1);
    w.frame();  // ...and the overlay follows in the next
    EXPECT_FLOAT_EQ(w.anim().layerWeight(1), 0);
}

TEST(HeroDamage, SpikesThrowFromTheGroundAndHurtOnlyWhenNotHurt) {
    struct Case {
        const char* name;
        bool hurtFirst, inAir;
        float health, throwSpeed;
        Clips sounds;
    };
    const Case cases[] = {
        {"on the ground", false, false, 80, 20, {kHurt}},
        {"during the hurt state", true, false, 80, 20, {}},
        {"in the air", false, true, 100, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        w.load();
        w.settle();
        if (c.hurtFirst) {
            touch(w, "Enemy");
            ASSERT_FLOAT_EQ(w.health(), 80);
        }
        if (c.inAir) {
            w.tapKey("Space");
            w.frames(5);
            ASSERT_FALSE(w.player().isTouched);
            w.heard.take();
        }
        float vyBefore = w.body().velocity().y;
        w.spawnOnHero("Spike");
        w.frame();
        EXPECT_FLOAT_EQ(w.health(), c.health);
        EXPECT_EQ(w.heard.take(), c.sounds);
        if (c.throwSpeed > 0) {
            EXPECT_NEAR(w.body().velocity().y, c.throwSpeed, 1e-4);
            w.frame();
            EXPECT_FALSE(w.player().isTouched) << "thrown up";
            EXPECT_FALSE(Player::NotJumping);
        } else {
            EXPECT_LT(w.body().velocity().y, vyBefore) << "only gravity acts";
        }
    }
}

// A fatal spike still plays the hurt sound, not the death sounds.
TEST(HeroDamage, FatalSpikePlaysTheHurtSound) {
    World w;
    w.load();
    w.settle();
    for (int i = 0; i < 4; ++i) {
        touch(w, "Enemy");
        w.seconds(2.1);
    }
    ASSERT_FLOAT_EQ(w.health(), 20);
    w.heard.take();
    EXPECT_EQ(touch(w, "Spike"), Clips{kHurt});
    EXPECT_FLOAT_EQ(w.health(), 0);
    EXPECT_TRUE(w.hudShown("DeadPic"));
}

// Water and rocks kill whatever protects the hero; the star keeps enemies and spikes off.
TEST(HeroDamage, StarPowerIgnoresEnemiesAndSpikesButNotWaterOrRocks) {
    struct Case {
        const char* hazard;
        float health;
        Clips sounds;
    };
    const Case cases[] = {
        {"Enemy", 100, {}}, {"Spike", 100, {}}, {"Water", 0, {kDeath, kLose}}, {"RockZone", 0, {}}, {"Boulder", 0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hazard);
        World w;
        w.load();
        w.settle();
        w.spawnOnHero("StarPickup");
        w.frame();
        ASSERT_TRUE(w.hudShown("StarIcon"));
        w.heard.take();
        engine::Vec3 at = w.at();
        engine::Object* h = w.spawn(c.hazard, {at.x, at.y + 0.3f, 0});
        w.frame();
        EXPECT_FLOAT_EQ(w.health(), c.health);
        EXPECT_NEAR(w.body().velocity().y, 0, 0.5f) << "no spike throw";
        EXPECT_EQ(w.heard.take(), c.sounds);
        if (std::string(c.hazard) == "Boulder") {
            EXPECT_TRUE(w->physics().ignoring(h->firstCollider(), w.hero().firstCollider()))
                << "the rock passes through the hero it has crushed";
        }
    }
}

// A solid rock falling on the hero is a collision, not a trigger; it crushes too.
TEST(HeroDamage, RockCollisionCrushesAndThenPassesThrough) {
    World w;
    w.load();
    w.settle();
    engine::Vec3 at = w.at();
    engine::Object* rock = w.spawn("Boulder", {at.x, at.y + 2, 0});
    w.seconds(0.5);
    EXPECT_FLOAT_EQ(w.health(), 0);
    EXPECT_TRUE(w->physics().ignoring(rock->firstCollider(), w.hero().firstCollider()));
    w.seconds(0.5);
    EXPECT_LT(rock->position().y, at.y) << "it fell through the hero down to the ground";
}

// Death: the picture, the interstitial, the music fade; the scene reloads
// 3 s later and the level's coins are gone.
TEST(HeroDamage, DeathReloadsTheLevelThreeSecondsLater) {
    World w;
    makeAdController(*w.engine);
    w.load();
    w.settle();
    w.seconds(1);  // the stand-in's advert is ready by now
    w.spawnOnHero("Coin");
    w.spawnOnHero("Coin");
    w.frame();
    ASSERT_EQ(Player::CoinsCount, 2);
    w.heard.take();
    Player::OnGun = true;
    engine::Object* firstHero = &w.hero();
    float volume = w.obj("Music").audio->volume;

    w.spawnOnHero("Water");
    w.frame();
    EXPECT_TRUE(w.hudShown("DeadPic"));
    EXPECT_EQ(w.anim().getInteger("Dead"), 1);
    EXPECT_EQ(w.anim().state(), "dead");
    EXPECT_FALSE(Player::OnGun) << "the gun goes with the hero";
    EXPECT_TRUE(w->ads().shown().interstitial);
    EXPECT_EQ(w.heard.take(), (Clips{kDeath, kLose}));

    // Dead: no control and no pickups.
    float x = w.at().x;
    w.axis(1);
    w.spawnOnHero("Coin");
    w.frames(10);
    EXPECT_FLOAT_EQ(w.at().x, x);
    EXPECT_EQ(Player::CoinsCount, 2);

    w.frames(139);  // the death frame and 149 more
    EXPECT_EQ(&w.hero(), firstHero);
    EXPECT_NEAR(w.obj("Music").audio->volume, volume - 0.1f * 150 * 0.02f, 1e-4) << "0.1 a second";
    w.frame();  // 3 s: the reload happens at the end of this frame
    EXPECT_NE(&w.hero(), firstHero);
    EXPECT_EQ(w->sceneName(), "Level1");
    w.frame();
    EXPECT_EQ(Player::CoinsCount, 0);
    EXPECT_EQ(w.text("CoinText"), "0");
    EXPECT_FLOAT_EQ(w.health(), 100);
    EXPECT_FALSE(w.hudShown("DeadPic"));
}

}  // namespace
}  // namespace herotest
