// The walk out once the gate has opened, and the level end.
#include "HeroWorld.h"

namespace herotest {
namespace {

// The gate sets GameEnd; the hero stands 2 s, then walks 0.1 units a frame to
// the level end (x = 40 in the fixture) with no control meanwhile.
TEST(HeroLevelEnd, WalkStandsTwoSecondsThenMovesATenthAFrame) {
    World w;
    w.load();
    w.settle();
    const float x0 = w.at().x;
    Player::GameEnd = true;
    w.axis(1);
    w.key("Space", true);
    w.frames(100);
    EXPECT_NEAR(w.at().x, x0, 1e-4) << "standing, deaf to the controls";
    EXPECT_TRUE(w.player().isTouched) << "and no jump";
    EXPECT_EQ(w.anim().getInteger("Idle"), 1);
    for (int f = 1; f <= 20; ++f) {
        w.frame();
        EXPECT_NEAR(w.at().x, x0 + 0.1f * f, 1e-3) << f;
        EXPECT_EQ(w.anim().getInteger("run"), 1) << "walking in its run animation";
    }
    w.seconds(7);
    EXPECT_FALSE(Player::GameEnd) << "the level end reached";
    float stop = w.at().x;
    EXPECT_NEAR(stop, 40 - 0.5f - 0.39f, 0.15f) << "stops where the marker is touched";
    w.seconds(1);
    EXPECT_FLOAT_EQ(w.at().x, stop) << "no walk and no control after the end";
}

// The level's coins go to the store once, however often the marker is
// touched again; "Menu" loads 3 s after the first touch.
TEST(HeroLevelEnd, AddsTheCoinsOnceAndLoadsTheMenuThreeSecondsLater) {
    World w;
    w.load();
    w.settle();
    ControlGame::Coins = 10;
    for (int i = 0; i < 3; ++i) w.spawnOnHero("Coin");
    w.frame();
    ASSERT_EQ(Player::CoinsCount, 3);

    w.teleport({40, 2, 0});
    w.frame();  // the touch
    EXPECT_EQ(ControlGame::Coins, 13);
    EXPECT_EQ(w.anim().getInteger("Idle"), 1);
    for (int again = 0; again < 2; ++again) {
        w.teleport({35, 2, 0});
        w.frames(5);
        w.teleport({40, 2, 0});
        w.frames(5);
    }
    EXPECT_EQ(ControlGame::Coins, 13) << "a later touch adds nothing";

    w.tapKey("Space");
    EXPECT_FALSE(w.player().isTouched) << "a jump on the spot still answers";
    w.frames(150 - 22 - 1);
    EXPECT_EQ(w->sceneName(), "Level1");
    w.frame();
    EXPECT_EQ(w->sceneName(), "Menu");
    EXPECT_EQ(ControlGame::Coins, 13);
}

// A hero that dies on the walk keeps being moved, but the marker no longer counts.
TEST(HeroLevelEnd, DeathOnTheWalkIgnoresTheMarker) {
    World w;
    w.load();
    w.settle();
    ControlGame::Coins = 5;
    w.spawnOnHero("Coin");
    w.frame();
    Player::GameEnd = true;
    w.seconds(2.5);
    w.spawnOnHero("Water");
    w.frame();
    ASSERT_TRUE(w.hudShown("DeadPic"));
    float x = w.at().x;
    w.seconds(1);
    EXPECT_NEAR(w.at().x, x + 5, 0.05f) << "the walk goes on";
    w.teleport({40, 2, 0});
    w.frame();
    EXPECT_EQ(ControlGame::Coins, 5);
    w.seconds(2);
    EXPECT_EQ(w->sceneName(), "Level1") << "reloaded, not the menu";
    EXPECT_EQ(Player::CoinsCount, 0);
}

}  // namespace
}  // namespace herotest
