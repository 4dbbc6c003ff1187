// The finishing script of "Level4" (tests/e2e/levels/Level4.input) through the
// blocks: the hero ends with more coins than the loose ones it picked up, so
// the blocks paid; the rolling rock broke the box wall on its lane; boxes broke.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../engine/Fixture.h"
#include "app/InputScript.h"
#include "app/LevelWatch.h"
#include "engine/core/Engine.h"
#include "game/Game.h"
#include "hero/Player.h"

namespace {

int boxesNear(engine::Engine& e, float x) {
    int n = 0;
    // Each true condition adds 1 to the sum, and the 0.1 tolerance takes in a whole column: a box
    // at x 95.05 counts for 95, one at 96 does not.
    for (auto& o : e.objects()) n += o->behaviourNamed("Box") && std::fabs(o->position().x - x) < 0.1f;
    return n;
}

int looseCoins(engine::Engine& e) {
    int n = 0;
    for (auto& o : e.objects()) n += o->tag == "Coin" && !o->destroyed;
    return n;
}

TEST(Level4Blocks, TheScriptedRunIsPaidByBlocksAndTheRockClearsItsWall) {
    app::InputScript script = app::InputScript::load(TI_SOURCE_DIR "/tests/e2e/levels/Level4.input");
    engine::Registry reg;
    game::registerBehaviours(reg);
    engine::Engine e(reg, {TI_SOURCE_DIR "/assets", fixture::tempDir("level4-blocks"), script.seed.value_or(1), true});
    e.log().echo = false;
    game::boot(e);
    ASSERT_TRUE(e.loadSceneNow("Level4"));
    auto boxes = [&] {
        int n = 0;
        for (auto& o : e.objects()) n += o->behaviourNamed("Box") != nullptr;
        return n;
    };
    const int boxesAtStart = boxes();
    ASSERT_EQ(boxesNear(e, 95), 3) << "the rock's box wall";
    app::LevelWatch watch(e);
    int rockWallGoneAt = -1;
    // Stopping at the level end, before "Menu" replaces the scene, leaves the level's own objects
    // in place for the coin and box counts below.
    for (int f = 0; f < 12000 && watch.run().levelEnd < 0; ++f) {
        script.apply(f, e);
        e.frame();
        watch.afterFrame(f);
        // The first frame with fewer than three boxes is kept; later breaks cannot overwrite it,
        // since it is no longer negative.
        if (rockWallGoneAt < 0 && boxesNear(e, 95) < 3) rockWallGoneAt = f;
    }
    const app::LevelRun& r = watch.run();
    ASSERT_GE(r.levelEnd, 0);
    // Coins still lying in the level are subtracted from its total: with 40 in the level and 10
    // left, 30 were picked up, so a coinsTaken of 31 already shows a paying block.
    const int pickedUp = r.coinsInLevel - looseCoins(e);
    EXPECT_GT(r.coinsTaken, pickedUp) << "more coins than the loose ones taken: the blocks paid";
    EXPECT_EQ(boxesNear(e, 95), 1) << "the rock broke the two lower boxes; the top one hangs under the ceiling";
    EXPECT_GE(rockWallGoneAt, 0);
    // The rock accounts for two of the seven (3 down to 1 at x 95), so at least five more must
    // have gone elsewhere.
    EXPECT_LE(boxes(), boxesAtStart - 7) << "from below, by the stick, by bullets and by the rock";
}

}  // namespace
