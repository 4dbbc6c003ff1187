// The economy of each level as a player meets it: the coins placed in it, nine
// in ten of which a careful player takes, beside the price of the level after
// it ("economy" in ./test's summary; the whole game's count of plays is on
// the "whole game" line).
#include <gtest/gtest.h>

#include <functional>

#include "FairnessFixture.h"
#include "engine/core/Registry.h"
#include "engine/loading/Loader.h"
#include "engine/physics/Physics.h"
#include "game/Game.h"
#include "progress/LevelGrid.h"

namespace {

int coinsPlaced(const engine::SceneDef& scene) {
    int n = 0;
    std::function<void(const engine::ObjectDef&)> walk = [&](const engine::ObjectDef& d) {
        n += d.tag == "Coin";
        for (auto& c : d.children) walk(c);
    };
    for (auto& d : scene.objects) walk(d);
    return n;
}

class Economy : public testing::TestWithParam<fairness::Script> {};

TEST_P(Economy, NineInTenOfTheLevelsCoinsBesideTheNextPrice) {
    const fairness::Script& s = GetParam();
    const auto& places = grid::kPlaces;
    auto it = std::find_if(places.begin(), places.end(), [&](const grid::Place& p) { return std::string_view(p.scene) == s.scene; });
    ASSERT_NE(it, places.end()) << s.scene << " is no place of the islands";
    engine::Registry registry;
    game::registerBehaviours(registry);
    engine::Physics physics;
    engine::Loader loader(TI_SOURCE_DIR "/assets", registry, physics);
    loader.loadProject();
    const int coins = coinsPlaced(loader.parseScene(s.scene));
    EXPECT_GT(coins, 0) << "a level pays for the next one";
    const int taken = coins * 9 / 10;
    const bool last = it->number >= 8 || it + 1 == places.end();
    fairness::keepFigure("economy", s.scene,
                         std::to_string(taken) + (last ? " (the boss next)" : " for " + std::to_string((it + 1)->price)));
}

std::vector<fairness::Script> levels() {
    std::vector<fairness::Script> out;
    for (auto& s : fairness::finishingScripts())
        if (s.scene.rfind("Boss", 0) != 0) out.push_back(s);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Levels, Economy, testing::ValuesIn(levels()), [](const auto& info) { return info.param.scene; });

}  // namespace
