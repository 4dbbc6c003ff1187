// The gun, its shots and the bullets.
#include "HeroWorld.h"

namespace herotest {
namespace {

void pickGun(World& w) {
    w.spawnOnHero("GunPickup");
    w.frame();
}

// Presses fire `n` times, one frame down and one up; returns the bullets made.
int fire(World& w, int n, bool onScreen = false) {
    int before = w.count("Bullet");
    for (int i = 0; i < n; ++i) {
        if (onScreen) w.button("Fire", true);
        else w.key("E", true);
        w.frame();
        if (onScreen) w.button("Fire", false);
        else w.key("E", false);
        w.frame();
    }
    return w.count("Bullet") - before;
}

TEST(HeroGun, TwelveShotsAGunAndTwelveMoreFromASecond) {
    for (int guns : {1, 2}) {
        SCOPED_TRACE(guns);
        World w;
        w.load();
        w.settle();
        EXPECT_EQ(fire(w, 1), 0) << "no gun, no shot";
        for (int i = 0; i < guns; ++i) pickGun(w);
        EXPECT_TRUE(Player::OnGun);
        EXPECT_TRUE(w.hudShown("GunButten"));
        EXPECT_TRUE(w.anim().getBool("Gun"));
        EXPECT_EQ(w.text("GunText"), std::to_string(12 * guns));
        w.heard.take();
        EXPECT_EQ(fire(w, 12 * guns + 3, guns == 2), 12 * guns) << "the on-screen Fire button shoots too";
        EXPECT_EQ(w.heard.take(), std::vector<std::string>(12 * guns, kShot));
        EXPECT_EQ(w.text("GunText"), "0");
        EXPECT_FALSE(Player::OnGun) << "out of shots, the gun goes";
        EXPECT_FALSE(w.hudShown("GunButten"));
        EXPECT_FALSE(w.anim().getBool("Gun"));
    }
}

// A gun gives 12 shots whenever the hero holds none: the first of a level (the
// 12 set before the first frame), one found after the shots ran out, and one
// while armed adds 12 to what is left.
TEST(HeroGun, AGunFoundWithNoShotsLeftGivesItsTwelve) {
    World w;
    w.load();
    w.settle();
    pickGun(w);
    EXPECT_EQ(w.text("GunText"), "12") << "the first gun keeps the 12 of the level's start";
    EXPECT_EQ(fire(w, 5), 5);
    pickGun(w);
    EXPECT_EQ(w.text("GunText"), "19") << "armed: 7 left and 12 more";
    EXPECT_EQ(fire(w, 25), 19);
    ASSERT_FALSE(Player::OnGun);
    pickGun(w);
    EXPECT_TRUE(Player::OnGun) << "armed again, not for one frame only";
    EXPECT_TRUE(w.hudShown("GunButten"));
    EXPECT_EQ(w.text("GunText"), "12");
    EXPECT_EQ(fire(w, 13), 12);
}

// The gun runs and idles with its own animation names.
TEST(HeroGun, ArmedHeroRunsWithTheGunParameters) {
    World w;
    w.load();
    w.settle();
    pickGun(w);
    w.axis(1);
    w.frames(2);
    EXPECT_EQ(w.anim().getInteger("GunRun"), 1);
    EXPECT_EQ(w.anim().getInteger("IdleRun"), 0);
    EXPECT_EQ(w.anim().state(), "gun_run");
    w.axis(0);
    w.frames(2);
    EXPECT_EQ(w.anim().getInteger("GunRun"), 0);
    EXPECT_EQ(w.anim().getInteger("IdleRun"), 1);
    EXPECT_EQ(w.anim().state(), "gun_idle");
}

TEST(HeroGun, NoShotDuringAStrike) {
    World w;
    w.load();
    w.settle();
    pickGun(w);
    w.spawnOnHero("Steck");
    w.frame();
    w.key("Q", true);
    w.key("E", true);  // in the same frame: the strike starts first
    w.frame();
    w.key("Q", false);
    w.key("E", false);
    w.frame();
    EXPECT_EQ(w.count("Bullet"), 0);
    EXPECT_EQ(fire(w, 3), 0) << "while the strike lasts";
    w.frames(15);
    ASSERT_FALSE(w.player().Hitting);
    EXPECT_EQ(fire(w, 1), 1) << "after it";
}

// The flash shows from the shot until fire is let go, however long that is.
TEST(HeroGun, ShotEffectShownUntilFireIsReleased) {
    World w;
    w.load();
    w.settle();
    pickGun(w);
    EXPECT_FALSE(w.shown("Hero/GunEffect"));
    w.key("E", true);
    w.frame();
    EXPECT_TRUE(w.shown("Hero/GunEffect"));
    w.frames(30);
    EXPECT_TRUE(w.shown("Hero/GunEffect"));
    EXPECT_EQ(w.count("Bullet"), 1) << "holding does not repeat";
    w.key("E", false);
    w.frame();
    EXPECT_FALSE(w.shown("Hero/GunEffect"));
}

// A bullet flies at 600 x 0.02 s / 0.5 kg = 24 units a second the way the hero
// faced when it was fired, turning does not change it, and gravity takes it
// from 0.5 s on.
TEST(HeroGun, BulletKeepsItsDirectionAndFallsFromHalfASecond) {
    for (int dir : {1, -1}) {
        SCOPED_TRACE(dir);
        World w;
        w.load();
        w.settle();
        pickGun(w);
        w.axis(static_cast<float>(dir));  // face the way of the case
        w.frame();
        w.axis(0);
        w.frame();
        ASSERT_EQ(Bullet::Dir, dir);
        w.key("E", true);
        w.frame();
        engine::Object* b = w->find("Bullet");
        ASSERT_TRUE(b);
        EXPECT_NEAR(b->position().x, w.at().x + dir * 3.7f * 0.23f, 1e-4) << "from the muzzle";
        w.key("E", false);
        w.frame();  // launched before its first frame
        w.axis(static_cast<float>(-dir));  // turn round
        for (int f = 0; f < 25; ++f) {
            w.frame();
            EXPECT_NEAR(b->body->velocity().x, 24.0f * dir, 1e-3);
            EXPECT_NEAR(b->body->velocity().y, 0, 1e-6) << "straight for 0.5 s";
        }
        EXPECT_EQ(Bullet::Dir, -dir);
        w.frame();
        EXPECT_NEAR(b->body->velocity().y, -40 * 0.02f, 1e-4) << "then it falls";
        EXPECT_NEAR(b->body->velocity().x, 24.0f * dir, 1e-3);
    }
}

// A bullet fired before the first turn of a run goes right; in a later level
// it goes the way the hero last turned, whichever way the new hero faces.
TEST(HeroGun, BulletDirectionCarriesOverScenes) {
    for (int dir : {1, -1}) {
        SCOPED_TRACE(dir);
        World w;
        Bullet::Dir = dir;
        w.load();
        w.settle();
        pickGun(w);
        w.tapKey("E");
        w.frame();
        EXPECT_NEAR(w->find("Bullet")->body->velocity().x, 24.0f * dir, 1e-3);
    }
}

// The gun carries over to the next level unless the hero died with it.
TEST(HeroGun, GunCarriesOverALoadButNotADeath) {
    World w;
    w.load();
    w.settle();
    pickGun(w);
    EXPECT_EQ(fire(w, 5), 5);
    w.load();
    w.frame();
    EXPECT_TRUE(w.hudShown("GunButten"));
    EXPECT_EQ(w.text("GunText"), "12") << "a fresh gun in the new scene";
    w.spawnOnHero("Water");
    w.frame();
    EXPECT_FALSE(Player::OnGun);
    EXPECT_FALSE(w.hudShown("GunButten"));
}

}  // namespace
}  // namespace herotest
