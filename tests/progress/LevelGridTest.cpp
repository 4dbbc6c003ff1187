/*
 * Checks the fixed table of 27 places, nine on each of three islands, and the lookups that lead
 * into it from a scene name, a map scene, a spot tag or an island and number. Expected names are
 * built from the naming rule or written out, so a mistake in the table cannot confirm itself. The
 * table's order matters as well: it has to match the order of the level members in the save
 * record. Lookups by name match exactly and give an empty result for anything else, while a place
 * outside the grid throws.
 */
#include "progress/LevelGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/PLayerData.h"

namespace {

// The 27 level and boss scenes in ReloadCurrentLevel's order, written out
// from the naming rule rather than taken from the grid.
std::vector<std::string> levelAndBossScenes() {
    std::vector<std::string> scenes;
    // All eight levels of one island come before the next island, and the bosses follow at the
    // end. This differs from the places, where each boss is number 9 of its own island.
    for (std::string suffix : {"", "B", "C"})
        for (int n = 1; n <= 8; ++n) scenes.push_back("Level" + std::to_string(n) + suffix);
    for (int k = 1; k <= 3; ++k) scenes.push_back("Boss" + std::to_string(k));
    return scenes;
}

TEST(ReloadCurrentLevel, EveryLevelAndBossSceneReloadsItself) {
    const std::vector<std::string> scenes = levelAndBossScenes();
    // Fatal, because the loop below indexes the grid's list by the positions of this one.
    ASSERT_EQ(grid::kLevelScenes.size(), scenes.size());
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        EXPECT_EQ(grid::kLevelScenes[i], scenes[i]) << "position " << i;
        EXPECT_EQ(grid::sceneToReload(scenes[i]), scenes[i]);
    }
}

TEST(ReloadCurrentLevel, OtherScenesReloadNothing) {
    // Near misses in case, suffix, number and trailing space. "Level9" is among them because the
    // ninth place of an island uses a boss scene.
    for (const char* scene : {"Menu", "Levels", "LevelsB", "LevelsC", "Splash", "", "Level9", "Level0",
                              "level1", "Level1b", "Level1D", "Boss4", "Boss", "boss1", "Level1 "}) {
        EXPECT_EQ(grid::sceneToReload(scene), std::nullopt) << '"' << scene << '"';
    }
}

TEST(LevelGrid, NamesFollowTheIslandSuffixes) {
    struct Case {
        int island, number;
        const char *scene, *counter, *flag, *lock;
    };
    // The first place of an island has neither flag nor lock. Lock names write the island letter
    // in lower case where flags use upper case: L5B goes with L5bLock.
    const Case cases[] = {
        {1, 1, "Level1", "level1", "", ""},      {1, 3, "Level3", "level3", "L3", "L3Lock"},
        {1, 9, "Boss1", "level9", "L9", "L9Lock"}, {2, 1, "Level1B", "level1B", "", ""},
        {2, 5, "Level5B", "level5B", "L5B", "L5bLock"}, {2, 9, "Boss2", "level9B", "L9B", "L9bLock"},
        {3, 8, "Level8C", "level8C", "L8C", "L8cLock"}, {3, 9, "Boss3", "level9C", "L9C", "L9cLock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const grid::Place& p = grid::place(c.island, c.number);
        EXPECT_EQ(p.island, c.island);
        EXPECT_EQ(p.number, c.number);
        // Wrapping in string_view compares the characters; two plain char pointers would be
        // compared by address.
        EXPECT_EQ(std::string_view(p.scene), c.scene);
        EXPECT_EQ(std::string_view(p.counter), c.counter);
        EXPECT_EQ(std::string_view(p.openFlag), c.flag);
        EXPECT_EQ(std::string_view(p.lockField), c.lock);
    }
    // One past the end in each direction: number 10 on a real island, then island 4.
    EXPECT_THROW(grid::place(1, 10), std::out_of_range);
    EXPECT_THROW(grid::place(4, 1), std::out_of_range);
}

// ControlGame saves each counter into the member of the same name, in grid
// order after Coins and the three BossDead members.
TEST(LevelGrid, CountersAreTheSaveRecordsLevelMembersInOrder) {
    // 27 places plus Coins and three bosses make 31 members. Island 2, number 5 is place 13, so
    // its counter must be member 17, level5B.
    ASSERT_EQ(grid::kPlaces.size() + 4, PLayerData::kMemberCount);
    for (std::size_t i = 0; i < grid::kPlaces.size(); ++i)
        EXPECT_EQ(std::string_view(grid::kPlaces[i].counter), kPLayerDataMembers[4 + i].name);
}

TEST(LevelGrid, PricesAndBuyTriggers) {
    using T = grid::BuyTrigger;
    // One row serves all three islands, indexed by number - 1. Price 0 goes with no buy trigger,
    // at the first place and at the boss.
    const std::pair<int, T> expected[] = {{0, T::None},      {50, T::Press},  {80, T::Release},
                                          {100, T::Press},   {150, T::Release}, {180, T::Press},
                                          {180, T::Press},   {180, T::Press}, {0, T::None}};
    for (int island = 1; island <= 3; ++island) {
        int total = 0;
        for (int n = 1; n <= 9; ++n) {
            const grid::Place& p = grid::place(island, n);
            EXPECT_EQ(p.price, expected[n - 1].first) << island << "/" << n;
            EXPECT_EQ(p.buyOn, expected[n - 1].second) << island << "/" << n;
            total += p.price;
        }
        // 50 + 80 + 100 + 150 + 3 * 180 = 920 coins to open one island.
        EXPECT_EQ(total, 920);
    }
}

TEST(LevelGrid, MapScenesGiveTheirIsland) {
    const std::pair<const char*, int> maps[] = {{"Levels", 1}, {"LevelsB", 2}, {"LevelsC", 3}};
    for (auto [scene, number] : maps) {
        auto island = grid::islandOfMapScene(scene);
        // Fatal, since the next line dereferences the result.
        ASSERT_TRUE(island) << scene;
        EXPECT_EQ(island->number, number);
    }
    EXPECT_EQ(grid::islandOfMapScene("LevelsB")->suffix, "B");
    EXPECT_EQ(grid::islandOfMapScene("LevelsC")->bossScene, "Boss3");
    for (const char* scene : {"Menu", "Level1", "levels", "LevelsD", "Boss1", ""})
        EXPECT_FALSE(grid::islandOfMapScene(scene)) << scene;
}

TEST(LevelGrid, SpotTagsGiveLevelNumbers) {
    // Spot tags carry no island suffix, so "Level1B" is a scene name and not a tag.
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(grid::levelNumberOfSpotTag("Level" + std::to_string(n)), n);
    // Every island marks its boss spot "Boss1", whatever its boss scene.
    EXPECT_EQ(grid::levelNumberOfSpotTag("Boss1"), grid::kBossPlace);
    for (const char* tag : {"Boss2", "Boss3", "Level9", "Level0", "level1", "Level1B", "Player", ""})
        EXPECT_EQ(grid::levelNumberOfSpotTag(tag), std::nullopt) << tag;
}

}  // namespace
