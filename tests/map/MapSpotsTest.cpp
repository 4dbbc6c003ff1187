// The level spots of the island maps: selecting, buying, opening and entering,
// on the game's own map scenes.
#include <gtest/gtest.h>

#include "../menus/GameWorld.h"
#include <filesystem>

namespace {

using gameworld::World;

// Drives the map hero from spot to spot and checks which button shows, what a purchase changes and
// which scene is asked for. Building a Map clears coins, flags and counters through World, so
// progress has to be set after construction, not before. A test then stands on a spot, queues a
// button and runs frames. The hero's reaction is spread over frames: the flag and price change
// first, the lock and controls follow. What counts is therefore as much the frame in which a value
// changes as the value itself.
struct Map : World {
    explicit Map(const std::string& scene) {
        load(scene);
        frame();  // before-the-first-frame hooks; the hero stands at the start
    }
    engine::Object& hero() { return object("MapHero"); }
    PlayerLevel& walker() { return *hero().behaviour<PlayerLevel>(); }
    // Puts the hero's feet on the spot of level n (9 = boss) and lets a physics step see it.
    void standOn(int n) {
        // Spot tags are stored from index 0, so level 1 reads kSpots[0] and the boss, n = 9, reads
        // kSpots[8].
        engine::Object* spot = engine->findWithTag(std::string(grid::tag::kSpots[n - 1]));
        // A fatal failure here leaves only this helper; the calling test carries on with the hero
        // where it was.
        ASSERT_NE(spot, nullptr);
        engine::Vec3 p = hero().position();
        // Only x changes; keeping y and z leaves the hero at the height the scene gave it. The
        // frame below discards its scene request, so Enter is pressed after this call, not before.
        hero().setPosition({spot->position().x, p.y, p.z});
        frame();
    }
    void standBetweenSpots() {
        engine::Vec3 p = hero().position();
        // 2.5 units right of the first spot is clear ground. Stepping here ends the old contact,
        // so the next standOn begins a new one.
        hero().setPosition({engine->findWithTag("Level1")->position().x + 2.5f, p.y, p.z});
        frame();
    }
    engine::Object& lock(int island, int n) { return *walker().lock(island, n).get(); }
    // The event only queues the change; it takes a frame to act, and the button stays held until a
    // matching call with false.
    void button(const char* name, bool down) { engine->input().buttonEvent(name, down); }
};

TEST(MapSpots, NewGameEntersLevelOneBuysTwoToEightAndKeepsEveryLock) {
    Map m("Levels");
    for (int n = 2; n <= 8; ++n) {
        m.standOn(n);
        EXPECT_TRUE(m.shown("Buy")) << n;
        EXPECT_FALSE(m.shown("Enter")) << n;
        EXPECT_EQ(m.walker().levelnum(), n);
        m.standBetweenSpots();
    }
    // With levels 2 to 8 unbought the boss is closed, and it is not for sale either, so neither
    // button shows.
    m.standOn(9);
    EXPECT_FALSE(m.shown("Buy"));
    EXPECT_FALSE(m.shown("Enter"));
    m.button("Enter", true);
    EXPECT_EQ(m.frame(), std::nullopt) << "the closed boss spot loads nothing";
    // Released here so that the press on spot 1 further down is a new one.
    m.button("Enter", false);
    m.frame();
    for (int n = 2; n <= 9; ++n) EXPECT_TRUE(m.lock(1, n).activeSelf()) << n;
    EXPECT_EQ(ControlGame::Coins, 0);

    m.standBetweenSpots();
    m.standOn(1);
    EXPECT_TRUE(m.shown("Enter"));
    m.button("Enter", true);
    EXPECT_EQ(m.frame(), "Level1");
}

TEST(MapSpots, FiftyCoinsBuyLevelTwoOfIslandTwoStepByStep) {
    Map m("LevelsB");
    // Exactly the price: 50 - 50 leaves 0, and the test below with 49 shows the other side of the
    // limit.
    ControlGame::Coins = 50;
    m.standOn(2);
    m.button("buy", true);
    m.frame();
    EXPECT_TRUE(PlayerLevel::L2B);
    EXPECT_EQ(ControlGame::Coins, 0);
    EXPECT_FALSE(m.shown("Enter")) << "the controls follow at the next physics step";
    EXPECT_TRUE(m.lock(2, 2).activeSelf()) << "the lock goes in the next frame";
    EXPECT_EQ(ControlGame::level2B, 1) << "the counter goes with the price, so that both are saved together";

    m.frame();
    EXPECT_TRUE(m.shown("Enter"));
    EXPECT_FALSE(m.shown("Buy"));
    EXPECT_FALSE(m.lock(2, 2).activeSelf());
    EXPECT_EQ(ControlGame::level2B, 1);
    EXPECT_EQ(ControlGame::level2, 0) << "island 1 is not touched on island 2's map";

    m.button("buy", false);
    m.button("Enter", true);
    EXPECT_EQ(m.frame(), "Level2B");
}

TEST(MapSpots, OneCoinShortBuysNothing) {
    Map m("LevelsB");
    ControlGame::Coins = 49;
    m.standOn(2);
    m.button("buy", true);
    m.frames(3);
    EXPECT_FALSE(PlayerLevel::L2B);
    EXPECT_EQ(ControlGame::Coins, 49);
    EXPECT_TRUE(m.shown("Buy"));
    EXPECT_TRUE(m.lock(2, 2).activeSelf());
    EXPECT_EQ(ControlGame::level2B, 0);
}

// Too few coins: the refusal is plain to see and hear. The price and the coin
// count flash red for a moment, a sound plays, then the scene's colours come
// back; with enough coins, or on an open level, nothing of it happens.
TEST(MapSpots, ATooDearLevelRefusesWithAFlashAndASound) {
    auto sounds = [](Map& m) {
        int n = 0;
        // Objects already marked destroyed can still be in the list, so they are left out of the
        // count.
        for (auto& o : m->objects()) n += o->audio && o->audio->clip == "sounds/block_bump.wav" && !o->destroyed;
        return n;
    };
    // Level 2 buys on the press and level 3 on the release. Each round sends both edges, yet one
    // refusal sound is expected, so the other edge must stay silent.
    for (int level : {2, 3}) {  // pressed and released edges of "buy"
        SCOPED_TRACE(level);
        Map m("Levels");
        ControlGame::Coins = 10;
        m.standOn(level);
        // The scene's own colours are noted before the refusal, as they are what must come back
        // after the 40 frames.
        const engine::Color price = m.object("Buy").hud->text->color, coins = m.object("Coins").hud->text->color;
        m.button("buy", true);
        m.frame();
        m.button("buy", false);
        m.frame();
        EXPECT_EQ(sounds(m), 1);
        EXPECT_EQ(m.object("Buy").hud->text->color.g, 0.25f) << "the price flashes";
        EXPECT_EQ(m.object("Coins").hud->text->color.g, 0.25f) << "the coins flash";
        m.frames(40);
        EXPECT_EQ(m.object("Buy").hud->text->color.g, price.g);
        EXPECT_EQ(m.object("Coins").hud->text->color.g, coins.g);
        EXPECT_EQ(ControlGame::Coins, 10);

        ControlGame::Coins = 500;
        m.button("buy", true);
        m.frame();
        m.button("buy", false);
        m.frame();
        EXPECT_TRUE(PlayerLevel::flag(1, level));
        m.frames(2);
        EXPECT_EQ(m.object("Coins").hud->text->color.g, coins.g) << "a purchase is no refusal";
    }
}

// Levels 3 and 5 are bought when "buy" is released, the others when it is pressed.
TEST(MapSpots, EachLevelBuysOnItsOwnEdgeOfTheButton) {
    for (int n = 2; n <= 8; ++n) {
        Map m("Levels");
        const grid::Place& p = grid::place(1, n);
        // The exact price also guards against a double charge: a level bought on the press must
        // leave 0 coins after the release as well.
        ControlGame::Coins = p.price;
        m.standOn(n);
        m.button("buy", true);
        m.frame();
        bool onPress = p.buyOn == grid::BuyTrigger::Press;
        // Checked between the two edges: a press level is open by now, a release level still
        // closed.
        EXPECT_EQ(PlayerLevel::flag(1, n), onPress) << "pressed at level " << n;
        m.button("buy", false);
        m.frame();
        EXPECT_TRUE(PlayerLevel::flag(1, n)) << "released at level " << n;
        EXPECT_EQ(ControlGame::Coins, 0) << n;
    }
    // The loop takes its expectation from the same table as the game, so these two lines pin the
    // table itself.
    EXPECT_EQ(grid::place(1, 3).buyOn, grid::BuyTrigger::Release);
    EXPECT_EQ(grid::place(1, 5).buyOn, grid::BuyTrigger::Release);
}

TEST(MapSpots, BuyingTheLastLevelOfIslandThreeOpensTheBossNextFrame) {
    Map m("LevelsC");
    // The prices of levels 2 to 8 on this island add up to 920, so the purse is empty after the
    // last one.
    ControlGame::Coins = 920;
    for (int n = 2; n <= 8; ++n) {
        m.standOn(n);
        m.button("buy", true);
        m.frame();
        m.button("buy", false);
        m.frame();
        EXPECT_TRUE(PlayerLevel::flag(3, n)) << n;
        // Level 8 is left out because the boss may already open within its two frames.
        if (n < 8) {
            EXPECT_FALSE(PlayerLevel::L9C) << n;
        }
        m.standBetweenSpots();
    }
    EXPECT_EQ(ControlGame::Coins, 0);
    EXPECT_TRUE(PlayerLevel::L9C);
    EXPECT_FALSE(m.lock(3, 9).activeSelf());
    EXPECT_EQ(ControlGame::level9C, 1);
    for (int n = 2; n <= 8; ++n) EXPECT_EQ(PlayerLevel::counter(3, n), 1) << n;

    m.standOn(9);
    EXPECT_TRUE(m.shown("Enter"));
    EXPECT_FALSE(m.shown("Buy"));
    m.button("Enter", true);
    EXPECT_EQ(m.frame(), "Boss3");
}

TEST(MapSpots, TheBossOpensInTheSameFrameAsTheLastPurchasesLock) {
    Map m("Levels");
    // Set directly instead of bought, so level 8 is the only one the boss still waits for.
    for (int n = 2; n <= 7; ++n) PlayerLevel::flag(1, n) = true;
    ControlGame::Coins = 180;
    m.standOn(8);
    m.button("buy", true);
    m.frame();
    // The purchase frame opens level 8 alone; the boss check comes out true one frame later,
    // together with the removal of both locks.
    EXPECT_FALSE(PlayerLevel::L9);
    m.frame();
    EXPECT_TRUE(PlayerLevel::L9);
    EXPECT_FALSE(m.lock(1, 8).activeSelf());
    EXPECT_FALSE(m.lock(1, 9).activeSelf());
    EXPECT_EQ(ControlGame::level8, 1);
    EXPECT_EQ(ControlGame::level9, 1);
}

// A loaded counter of exactly 1 opens its place; any other value leaves it closed.
TEST(MapSpots, OnlyACounterOfOneOpensItsLevel) {
    struct Case {
        int32_t counter;
        bool opens;
    } cases[] = {{1, true}, {2, false}, {-1, false}, {0, false}};
    for (auto c : cases) {
        Map m("Levels");
        // Set after the map's first frame, so the next frame has to pick it up while the scene is
        // running.
        ControlGame::level4 = c.counter;
        m.frame();
        EXPECT_EQ(PlayerLevel::L4, c.opens) << c.counter;
        EXPECT_EQ(m.lock(1, 4).activeSelf(), !c.opens) << c.counter;
        m.standOn(4);
        EXPECT_EQ(m.shown("Enter"), c.opens) << c.counter;
        EXPECT_EQ(m.shown("Buy"), !c.opens) << c.counter;
        EXPECT_EQ(ControlGame::level4, c.opens ? 1 : c.counter) << "a closed counter is left as it was";
    }
}

// The flags outlive the map scene and rebuild the locks of a map loaded later.
TEST(MapSpots, OpenFlagsOutliveTheMapScene) {
    Map m("LevelsB");
    ControlGame::Coins = 100;
    m.standOn(4);
    m.button("buy", true);
    m.frame();
    m.button("buy", false);
    m.load("Menu");
    // Flag and counter now disagree. The reloaded map must follow the flag, drop the lock and
    // write the counter back to 1.
    ControlGame::level4B = 0;  // the flag, not the counter, holds it now
    m.load("LevelsB");
    m.frame();
    EXPECT_FALSE(m.lock(2, 4).activeSelf());
    EXPECT_EQ(ControlGame::level4B, 1);
    EXPECT_TRUE(m.lock(2, 5).activeSelf());
}

TEST(MapSpots, LeavingASpotHidesBothButtonsAndKeepsTheSpot) {
    Map m("Levels");
    // Gives the loop every kind of spot: 1 and 3 offer Enter, 2 offers Buy and the closed boss 9
    // offers nothing.
    PlayerLevel::L3 = true;
    for (int n : {1, 2, 3, 9}) {
        m.standOn(n);
        m.standBetweenSpots();
        EXPECT_FALSE(m.shown("Enter")) << n;
        EXPECT_FALSE(m.shown("Buy")) << n;
        EXPECT_EQ(m.walker().levelnum(), n);
    }
    // "Enter" is hidden now, so it cannot be pressed: the last spot is not entered.
    m.standOn(1);
    m.standBetweenSpots();
    m.button("Enter", true);
    EXPECT_EQ(m.frame(), std::nullopt);
}

TEST(MapSpots, SameTagsLeadToEachIslandsOwnScenes) {
    struct Case {
        const char* map;
        int island;
        const char* level1;
        const char* level6;
        const char* boss;
    } cases[] = {{"Levels", 1, "Level1", "Level6", "Boss1"},
                 {"LevelsB", 2, "Level1B", "Level6B", "Boss2"},
                 {"LevelsC", 3, "Level1C", "Level6C", "Boss3"}};
    for (auto& c : cases) {
        Map m(c.map);
        for (int n = 2; n <= 9; ++n) PlayerLevel::flag(c.island, n) = true;
        // The first element spells out std::pair so that the type of the list can be deduced; the
        // bare braces after it convert to it.
        for (auto [n, scene] : {std::pair{1, c.level1}, {6, c.level6}, {9, c.boss}}) {
            m.standOn(n);
            m.button("Enter", true);
            EXPECT_EQ(m.frame(), scene) << c.map << " spot " << n;
            m.button("Enter", false);
            // Entering left the map, so it is loaded again for the next spot; the flags set above
            // survive this.
            m.load(c.map);
            m.frame();
        }
    }
}

TEST(MapSpots, DebugLinesNameTheSpot) {
    Map m("Levels");
    m.standOn(1);
    // Spot 1 writes nothing on the first contact, then one line a frame: 0 + 3 = 3. Spot 5 writes
    // on the first contact too: 1 + 2 = 3. Spot 4 stays silent throughout.
    EXPECT_EQ(m.count("Level1"), 0) << "only the continuing contact writes it";
    m.frames(3);
    EXPECT_EQ(m.count("Level1"), 3);
    m.standBetweenSpots();
    m.standOn(5);
    EXPECT_EQ(m.count("Level5"), 1) << "the beginning contact writes it too";
    m.frames(2);
    EXPECT_EQ(m.count("Level5"), 3);
    m.standBetweenSpots();
    m.standOn(4);
    m.frames(2);
    EXPECT_EQ(m.count("Level4"), 0);
}

TEST(MapSpots, OffTheMapScenesOnlyLevelOneAndTheBossSpotReact) {
    Map m("Levels");
    // Opened beforehand, so a closed boss cannot be the reason why Enter stays hidden on spot 9.
    PlayerLevel::L9 = true;
    // The same hero and spots under a scene name that is no map (pictures
    // are not drawn headless, so their paths do not matter).
    std::string copy = m.data.file("NotAMap.tmj");
    std::filesystem::copy_file(TI_SOURCE_DIR "/assets/scenes/Levels.tmj", copy);
    ASSERT_TRUE(m.engine->loadSceneFromFile(copy));
    ASSERT_EQ(m.engine->sceneName(), "NotAMap");
    m.frame();
    // Plenty of coins, so the missing purchase on spot 2 comes from the scene name and not from
    // the price.
    ControlGame::Coins = 500;
    m.standOn(2);
    EXPECT_FALSE(m.shown("Buy"));
    m.button("buy", true);
    m.frame();
    EXPECT_FALSE(PlayerLevel::L2);
    EXPECT_EQ(ControlGame::Coins, 500);
    m.standBetweenSpots();
    m.standOn(9);
    EXPECT_FALSE(m.shown("Enter")) << "the boss spot shows Enter only on a map";
    m.standBetweenSpots();
    m.standOn(1);
    EXPECT_TRUE(m.shown("Enter"));
    m.button("Enter", true);
    // Enter shows on spot 1 even here, but pressing it asks for no scene, since the name belongs
    // to no island.
    EXPECT_EQ(m.frame(), std::nullopt);
}

}  // namespace
