// The splash and the island menu on the game's own scenes.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "engine/render/Hud.h"
#include "menus/admobcontroler.h"

namespace {

using gameworld::World;

TEST(Splash, LoadsTheMenuAfterThreeSecondsWhateverIsTouched) {
    World w;
    w.load("Splash");
    w->input().keyEvent("Escape", true);
    w->input().keyEvent("Space", true);
    w->input().buttonEvent("Enter", true);
    std::optional<std::string> asked;
    while (!asked && w->time() < 5) asked = w.frame();
    EXPECT_EQ(asked, "Menu");
    EXPECT_GE(w->time(), 3.0);
    EXPECT_LT(w->time(), 3.0 + 2.5 / w->targetFrameRate());
    EXPECT_EQ(w->sceneName(), "Menu");
    EXPECT_FALSE(w->quitRequested());
}

// Island 2 needs boss 1 (or 3), island 3 boss 2 (or 3); island 1 is only ever enabled.
TEST(IslandMenu, ButtonsFollowTheBeatenBossesEveryFrame) {
    for (int bits = 0; bits < 8; ++bits) {
        for (bool island1AtStart : {true, false}) {
            World w;
            w.load("Menu");
            auto& b1 = *w.object("Island1").hud->button;
            auto& b2 = *w.object("Island2").hud->button;
            auto& b3 = *w.object("Island3").hud->button;
            b1.enabled = island1AtStart;
            b2.enabled = !b2.enabled;  // whatever the scene said, the flags decide
            Boss::BossEnd1 = bits & 1;
            Boss::BossEnd2 = bits & 2;
            Boss::BossEnd3 = bits & 4;
            w.frame();
            std::string what = "BossEnd1..3 = " + std::to_string(bits & 1) + std::to_string((bits >> 1) & 1) +
                               std::to_string((bits >> 2) & 1) + ", Island1 at start " + std::to_string(island1AtStart);
            EXPECT_EQ(b2.enabled, Boss::BossEnd1 || Boss::BossEnd3) << what;
            EXPECT_EQ(b3.enabled, Boss::BossEnd2 || Boss::BossEnd3) << what;
            EXPECT_EQ(b1.enabled, island1AtStart || Boss::BossEnd3) << what;
            // A flag that changes while the menu is open shows in the next frame.
            Boss::BossEnd3 = true;
            w.frame();
            EXPECT_TRUE(b1.enabled && b2.enabled && b3.enabled) << what;
        }
    }
}

TEST(IslandMenu, NewGameStartsWithOnlyTheFirstIslandUsable) {
    World w;
    w.load("Menu");
    w.frame();
    w->input().click("Island2");
    w->input().click("Island3");
    EXPECT_EQ(w.frame(), std::nullopt) << "disabled buttons do nothing";
    w->input().click("Island1");
    EXPECT_EQ(w.frame(), "Levels");
    EXPECT_EQ(w->sceneName(), "Levels");
}

TEST(IslandMenu, IslandButtonsOpenTheirMapsAndTheQuitButtonQuits) {
    for (auto [button, scene] : {std::pair{"Island1", "Levels"}, {"Island2", "LevelsB"}, {"Island3", "LevelsC"}}) {
        World w;
        Boss::BossEnd3 = true;
        w.load("Menu");
        w.frame();
        w->input().click(button);
        EXPECT_EQ(w.frame(), scene) << button;
    }
    World w;
    w.load("Menu");
    w.frame();
    w->input().click("Quit");
    w.frame();
    EXPECT_TRUE(w->quitRequested());
}

// Escape held in the menu quits after a second, the sign filling up meanwhile;
// let go before, it does not, and the next hold counts from 0 again.
TEST(IslandMenu, EscapeHeldASecondInTheMenuQuitsWithASign) {
    World w;
    w.load("Menu");
    w.frames(3);
    EXPECT_FALSE(w.shown("QuitHold"));
    w->input().keyEvent("Escape", true);
    w.frames(25);
    EXPECT_TRUE(w.shown("QuitHold"));
    EXPECT_NEAR(w.object("QuitHold/Fill").hud->image->fill, 0.5, 0.03);
    EXPECT_FALSE(w->quitRequested());
    w->input().keyEvent("Escape", false);
    w.frame();
    EXPECT_FALSE(w.shown("QuitHold"));
    w->input().keyEvent("Escape", true);
    w.frames(49);
    EXPECT_FALSE(w->quitRequested()) << "counted afresh";
    w.frame();
    EXPECT_TRUE(w->quitRequested());
}

// Escape pressed on a map brings the menu up while the key is still down;
// that hold must not quit the game, a fresh press in the menu must.
TEST(IslandMenu, EscapeHoldCarriedInFromAMapDoesNotQuit) {
    World w;
    w.load("Levels");
    w.frame();
    w->input().keyEvent("Escape", true);
    EXPECT_EQ(w.frame(), "Menu");
    ASSERT_EQ(w->sceneName(), "Menu");
    w.frames(20);
    EXPECT_FALSE(w->quitRequested()) << "still the hold from the map";
    w->input().keyEvent("Escape", false);
    w.frames(2);
    EXPECT_FALSE(w->quitRequested());
    w->input().keyEvent("Escape", true);
    w.frames(50);
    EXPECT_TRUE(w->quitRequested());
}

TEST(IslandMenu, IslandButtonAsksForTheInterstitialFirst) {
    World w;
    makeAdController(*w);
    w.load("Menu");
    w.frames(30);  // the stand-in's advert is ready by now
    ASSERT_FALSE(w->ads().shown().interstitial);
    w->input().click("Island1");
    EXPECT_EQ(w.frame(), "Levels");
    EXPECT_TRUE(w->ads().shown().interstitial) << "shown over the map that opened without waiting";
}

TEST(IslandMenu, MenuRunsAtNormalSpeed) {
    World w;
    w->setTimeScale(0);
    w.load("Menu");
    w.frame();
    EXPECT_EQ(w->timeScale(), 1);
    EXPECT_EQ(w->displayRequest().width, 800);
    EXPECT_TRUE(w->displayRequest().fullscreen);
}

}  // namespace
