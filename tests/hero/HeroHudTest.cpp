// The level HUD as the hero keeps it, from the first frame on.
#include <algorithm>

#include "HeroWorld.h"

namespace herotest {
namespace {

// Whatever the last level left in the class-wide counts, a level starts at 0.
TEST(HeroHud, FirstFrameShowsAFreshLevel) {
    World w;
    Player::DimondCound = 2;
    Player::CoinsCount = 37;
    Player::GameEnd = true;
    w.load();
    w.frame();
    EXPECT_EQ(w.text("DimoundText"), "0/3");
    EXPECT_EQ(w.text("CoinText"), "0");
    EXPECT_EQ(w.text("GunText"), "12");
    EXPECT_EQ(w.text("FetherText"), "") << "no feather yet, no countdown";
    EXPECT_EQ(w.text("StarText"), "");
    EXPECT_EQ(w.text("SteckText"), "20");
    EXPECT_FLOAT_EQ(w.health(), 100);
    EXPECT_FALSE(Player::GameEnd);
    for (const char* hidden : {"DeadPic", "GunButten", "FetherIcon", "FetherImage", "StarIcon", "StarImage", "SteckImage"})
        EXPECT_FALSE(w.hudShown(hidden)) << hidden;
}

TEST(HeroHud, LoadHidesTheBannerAndAsksForTheDisplay) {
    World w;
    makeAdController(*w.engine);
    w.load("Menu");
    w.seconds(1);
    ASSERT_TRUE(w->ads().shown().banner);
    w.load();
    EXPECT_FALSE(w->ads().shown().banner);
    EXPECT_EQ(w->displayRequest().width, 800);
    EXPECT_EQ(w->displayRequest().height, 400);
    EXPECT_TRUE(w->displayRequest().fullscreen);
    w.frame();
    EXPECT_EQ(w->targetFrameRate(), 50);
}

// The counts follow the pickups; the diamond text keeps its "/3".
TEST(HeroHud, CountsFollowThePickups) {
    World w;
    w.load();
    w.settle();
    engine::Vec3 at = w.at();
    w.spawn("Coin", {at.x + 0.2f, at.y, 0});
    w.spawnOnHero("Coin");
    w.spawnOnHero("Dimound");
    w.frame();
    EXPECT_EQ(w.text("CoinText"), "2");
    EXPECT_EQ(w.text("DimoundText"), "1/3");
    EXPECT_EQ(Player::CoinsCount, 2);
    EXPECT_EQ(w.count("Coin"), 0) << "collected coins are destroyed";
    EXPECT_EQ(w.count("CoinUp"), 2);
    std::vector<float> xs;
    for (auto& o : w->objects())
        if (o->name == "CoinUp") xs.push_back(o->position().x);
    std::sort(xs.begin(), xs.end());
    EXPECT_NEAR(xs.at(0), at.x, 1e-4) << "each coin pops up where it was";
    EXPECT_NEAR(xs.at(1), at.x + 0.2f, 1e-4);
    EXPECT_EQ(w.heard.take(), std::vector<std::string>(2, "sounds/coin.ogg"));
    w.seconds(3.9);
    EXPECT_EQ(w.count("CoinUp"), 2) << "the pop-up lives 4 s";
    w.seconds(0.2);
    EXPECT_EQ(w.count("CoinUp"), 0) << "and then goes by itself";
}

// The level HUD carries the pause menu: Escape opens it over a stopped game,
// its buttons continue, restart or leave, and its toggle mutes.
TEST(HeroHud, PauseMenuButtonsAreBound) {
    World w;
    w.load();
    w.settle();
    auto pause = [&] {
        w.key("Escape", true);
        w.frame();
        w.key("Escape", false);
        w.frame();
    };
    auto click = [&](const char* button) {
        w->input().click(button);
        w.frame();
    };
    pause();
    EXPECT_TRUE(w.shown("/Hud/PauseMenu"));
    EXPECT_FALSE(w.shown("/Hud/UI"));
    EXPECT_EQ(w->timeScale(), 0);
    click("Sound");
    EXPECT_EQ(w->masterVolume(), 0);
    click("Sound");
    EXPECT_EQ(w->masterVolume(), 1);
    click("Contnie");
    EXPECT_FALSE(w.shown("/Hud/PauseMenu"));
    EXPECT_TRUE(w.shown("/Hud/UI"));
    EXPECT_EQ(w->timeScale(), 1);

    engine::Object* hero = &w.hero();
    pause();
    click("Restart");
    EXPECT_NE(&w.hero(), hero) << "the level again";
    pause();
    click("Menu");
    EXPECT_EQ(w->sceneName(), "Menu");
}

}  // namespace
}  // namespace herotest
