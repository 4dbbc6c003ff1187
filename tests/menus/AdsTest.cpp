// The advert controller on the local stand-in advertising client.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "GameWorld.h"
#include "menus/admobcontroler.h"

namespace {

using gameworld::World;

// World builds the engine first, then a given settings text goes into settings.cfg in the data
// folder, and only then is the controller made, so the file must be in place before
// makeAdController runs. The controller exists before the Menu scene loads, and tests reach it
// through the static instance pointer. Clicks and key events given to the input are acted on in
// the next frame, so each test sends input, runs a frame and then looks at what is shown and
// logged.
struct Adverts : World {
    explicit Adverts(const std::string& settings = "") {
        if (!settings.empty()) std::ofstream(data.file("settings.cfg")) << settings;
        makeAdController(*engine);
        load("Menu");
    }
    admobcontroler& ads() { return *admobcontroler::instance; }
    // A member named shown hides the base class's shown(name), so the using-declaration below
    // brings that one back. Tests call both: a.shown().banner for adverts and
    // a.shown("Hud/PauseMenu") for scene objects.
    engine::Ads::Shown shown() { return engine->ads().shown(); }
    using World::shown;
    void waitReady() { frames(30); }  // the stand-in's adverts are ready half a second after loading
};

TEST(Adverts, BannerShowsAtTheTopOnceLoaded) {
    Adverts a;
    a.frame();
    EXPECT_FALSE(a.shown().banner) << "still loading";
    a.waitReady();
    EXPECT_TRUE(a.shown().banner);
    engine::Object* banner = a->find("AdBanner");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->hud->rect.w, 320);
    EXPECT_EQ(banner->hud->rect.h, 50);
    EXPECT_EQ(banner->hud->rect.y, 0);
    EXPECT_NE(banner->hud->text->text.find("Stand-in"), std::string::npos);
    a.load("Levels");
    a.frame();
    EXPECT_TRUE(a.shown().banner) << "the controller and its banner outlive the scene";
}

TEST(Adverts, ClosingTheInterstitialLogsOnceAndLoadsANewOneAtOnce) {
    Adverts a;
    // No frame has run yet, so the advert cannot have finished loading. The request has to be
    // dropped, not queued: after the wait below the interstitial must still be absent.
    a.ads().showIntersisial();
    EXPECT_FALSE(a.shown().interstitial) << "not ready yet: shows nothing";
    a.waitReady();
    EXPECT_FALSE(a.shown().interstitial) << "an early show is not kept for later";
    a.ads().showIntersisial();
    // The repeated call while the advert is up must not open or register a second one; the single
    // close line counted below would otherwise become two.
    a.ads().showIntersisial();
    EXPECT_TRUE(a.shown().interstitial);
    EXPECT_NE(a->find("AdInterstitial")->hud->text->text.find("Stand-in"), std::string::npos);

    a->input().click("AdClose");
    a.frame();
    EXPECT_EQ(a.count("the ad is closed"), 1);
    EXPECT_FALSE(a.shown().interstitial);
    EXPECT_TRUE(a.ads().Intersisialisclosed);
    // In the frame of the close the replacement has only been requested, so the closed flag is
    // already true while the loaded flag is false.
    EXPECT_FALSE(a.ads().Intersisialisloaded);
    // Extra frames show that the close is handled once and not again in each frame that follows
    // it.
    a.frames(5);
    EXPECT_EQ(a.count("the ad is closed"), 1);

    a.waitReady();  // the new one started loading when the old one closed
    a.ads().showIntersisial();
    EXPECT_TRUE(a.shown().interstitial);
    a->input().click("AdClose");
    a.frame();
    EXPECT_EQ(a.count("the ad is closed"), 2);
}

// A full-screen advert takes every touch, click and key: a held stick, keys
// and buttons change nothing behind it, only its close button and the back
// key act, and nothing pressed during it reaches the game afterwards.
TEST(Adverts, InterstitialTakesEveryInputAndEscapeClosesIt) {
    Adverts a;
    a.waitReady();
    a.load("Level1");
    a.frames(30);  // the hero lands
    engine::Object* hero = a->findWithTag("Player");
    ASSERT_NE(hero, nullptr);
    const float x = hero->position().x;
    // The axis keeps its value until another event changes it, so this one push is still held when
    // the advert opens and after it closes.
    a->input().axisEvent("Hor", 1);  // a stick held from before the advert
    a.frame();
    a.ads().showIntersisial();
    ASSERT_TRUE(a.shown().interstitial);
    // This is the reference position for the rest of the test: the later checks allow 0.2 units of
    // drift around it while input is blocked, and ask for more than 1 unit once the hero may walk
    // again.
    const float shownAt = hero->position().x;
    EXPECT_GT(shownAt, x) << "the stick walked the hero before the advert";
    // A key, a named button and a click on the HUD are sent together because each reaches the game
    // by its own path, and all three must be swallowed.
    a->input().keyEvent("Space", true);
    a->input().buttonEvent("Jump", true);
    a->input().click("PauseButton");
    a.frames(50);
    EXPECT_NEAR(hero->position().x, shownAt, 0.2) << "nothing walks behind the advert";
    EXPECT_FALSE(a.shown("Hud/PauseMenu"));
    EXPECT_FALSE(a->input().getKey("Space"));
    EXPECT_FALSE(a->input().button("Jump"));

    a->input().keyEvent("Escape", true);
    a.frame();
    EXPECT_FALSE(a.shown().interstitial) << "the back key closes the advert";
    EXPECT_EQ(a.count("the ad is closed"), 1);
    a->input().keyEvent("Escape", false);
    // Space, Jump and the stick are still down here. These frames run without the advert, so input
    // that was merely postponed would show up now.
    a.frames(20);
    EXPECT_FALSE(a.shown("Hud/PauseMenu")) << "the Escape that closed the advert does not pause";
    EXPECT_NEAR(hero->position().x, shownAt, 0.2) << "the stick held through the advert waits to be let go";
    EXPECT_FALSE(a->input().getKey("Space"));
    EXPECT_FALSE(a->input().button("Jump"));

    a->input().axisEvent("Hor", 0);
    a->input().keyEvent("Space", false);
    a->input().buttonEvent("Jump", false);
    // The frame between letting go and pushing again lets the release be seen on its own; the next
    // push then counts as a fresh one.
    a.frame();
    a->input().axisEvent("Hor", 1);
    a.frames(20);
    EXPECT_GT(hero->position().x, shownAt + 1) << "a fresh push walks again";
    a->input().keyEvent("Escape", true);
    a.frame();
    EXPECT_TRUE(a.shown("Hud/PauseMenu")) << "and Escape pauses again";
}

TEST(Adverts, OnlyTheCloseButtonOfTheInterstitialCanBeClicked) {
    Adverts a;
    a.waitReady();
    a.ads().showIntersisial();
    ASSERT_TRUE(a.shown().interstitial);
    a->input().click("Island1");  // under the advert
    // Without the advert this click asks for Levels, so an empty result shows that it never
    // reached the menu.
    EXPECT_EQ(a.frame(), std::nullopt);
    EXPECT_TRUE(a.shown().interstitial);
    a->input().click("AdClose");
    a.frame();
    EXPECT_FALSE(a.shown().interstitial);
    // The same click now works, which proves that the advert, and not a disabled button, stopped
    // it before.
    a->input().click("Island1");
    EXPECT_EQ(a.frame(), "Levels");
}

TEST(Adverts, WithLoadsFailingEveryShowShowsNothingAndPlayGoesOn) {
    Adverts a("ads_fail = 1\n");
    // Sixty frames are twice the wait after which a working client has its adverts ready, so a
    // missing banner here means failure and not slowness.
    a.frames(60);
    EXPECT_FALSE(a.shown().banner);
    // The island button asks for an interstitial before it opens its map; a failed advert must not
    // hold up the scene change.
    a->input().click("Island1");
    EXPECT_EQ(a.frame(), "Levels");
    EXPECT_FALSE(a.shown().interstitial);
    // Each round leaves thirty frames after the request, enough for a retried load to finish, so
    // the failure has to hold for later loads as well as for the first.
    for (int i = 0; i < 3; ++i) {
        a.ads().showIntersisial();
        a.frames(30);
        EXPECT_FALSE(a.shown().interstitial) << i;
    }
    // With no advert up there is nothing to close: the click must neither log a close nor disturb
    // the scene.
    a->input().click("AdClose");
    a.frame();
    EXPECT_EQ(a.count("the ad is closed"), 0);
    EXPECT_EQ(a->sceneName(), "Levels");
}

TEST(Adverts, EnvironmentMakesLoadsFailToo) {
    ::setenv("THREE_ISLES_ADS_FAIL", "1", 1);
    // The variable is removed as soon as the fixture is built, so it has to be read during
    // construction, and it does not carry over into later tests.
    Adverts a;
    ::unsetenv("THREE_ISLES_ADS_FAIL");
    a.waitReady();
    a.ads().showIntersisial();
    EXPECT_FALSE(a.shown().banner);
    EXPECT_FALSE(a.shown().interstitial);
}

// The hero hides the banner when a level loads; nothing brings it back.
TEST(Adverts, HiddenBannerStaysHiddenForTheRestOfTheRun) {
    Adverts a;
    a.waitReady();
    ASSERT_TRUE(a.shown().banner);
    a.load("Level2");
    a.ads().dimiisBanner();
    a.frame();
    EXPECT_FALSE(a.shown().banner);
    // Two ways back are tried: a request in the level, followed by a scene load and a full loading
    // wait, and another request in the menu. Neither may undo the hiding.
    a.ads().ShowBanner();
    a.load("Menu");
    a.waitReady();
    a.ads().ShowBanner();
    a.frame();
    EXPECT_FALSE(a.shown().banner);
}

TEST(Adverts, UnitIdentifiersAreSettings) {
    {
        // The inner blocks end each engine, and with it the static controller instance, before the
        // next fixture makes its own.
        Adverts a;
        EXPECT_EQ(a.ads().bannerUnit(), "stand-in-banner") << "the game's default settings";
        EXPECT_EQ(a.ads().interstitialUnit(), "stand-in-interstitial");
    }
    {
        // The two lines differ in form on purpose: spaces around the equals sign are optional and
        // a trailing # comment is cut off, so the first value is read as ca-app-pub-1/111 with no
        // blanks left.
        Adverts a("banner_id = ca-app-pub-1/111  # from the network\ninterstitial_id=ca-app-pub-1/222\n");
        EXPECT_EQ(a.ads().bannerUnit(), "ca-app-pub-1/111");
        EXPECT_EQ(a.ads().interstitialUnit(), "ca-app-pub-1/222");
    }
    ::setenv("THREE_ISLES_BANNER_ID", "env-banner", 1);
    // Precedence is decided for each setting separately: the banner has a variable and takes
    // env-banner, while the interstitial has none and keeps the value from the file.
    Adverts a("banner_id = file-banner\ninterstitial_id = file-interstitial\n");
    ::unsetenv("THREE_ISLES_BANNER_ID");
    EXPECT_EQ(a.ads().bannerUnit(), "env-banner") << "the environment wins over the file";
    EXPECT_EQ(a.ads().interstitialUnit(), "file-interstitial");
}

// A second controller (its scene loaded again) goes at the end of its first
// frame; the first stays the one everybody reaches.
TEST(Adverts, SecondControllerLeavesTheFirstInCharge) {
    Adverts a;
    admobcontroler* first = admobcontroler::instance;
    engine::Object* o = a->createObject("SecondController");
    a->addBehaviour(*o, std::make_unique<admobcontroler>());
    a->activate(*o);
    // The reference turns false once its object is destroyed, so it can be tested after the frame,
    // when the raw pointer o must no longer be used.
    engine::ObjectRef second(o);
    a.frame();
    EXPECT_FALSE(second) << "destroyed at the end of the frame";
    EXPECT_EQ(admobcontroler::instance, first);
    a.waitReady();
    a.ads().showIntersisial();
    EXPECT_TRUE(a.shown().interstitial);
    a->input().click("AdClose");
    a.frame();
    // Had the second controller stayed registered for advert events, this one close would have
    // been logged twice.
    EXPECT_EQ(a.count("the ad is closed"), 1);
}

TEST(Adverts, ControllerGoesWithItsEngine) {
    {
        // The engine dies at the end of this block. The static pointer outlives it and must be
        // cleared, or it would dangle into the next test.
        Adverts a;
        EXPECT_NE(admobcontroler::instance, nullptr);
    }
    EXPECT_EQ(admobcontroler::instance, nullptr);
}

}  // namespace
