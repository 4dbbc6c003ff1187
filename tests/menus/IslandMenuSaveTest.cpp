// The island menu against the saved counters: the bosses are beaten in the
// game's real boss scenes, the menu is looked at in the same run and again
// after a restart of the program with the same data folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../engine/TempDir.h"
#include "../progress/StoreWorld.h"
#include "GameWorld.h"
#include "enemies/Boss.h"
#include "engine/core/Engine.h"
#include "engine/render/Hud.h"
#include "engine/core/Registry.h"
#include "game/Game.h"
#include "hero/Player.h"
#include "progress/ControlGame.h"
#include "progress/PLayerData.h"
#include "progress/StoreBoot.h"

namespace {

// One run of the program: the class-wide state as at a start, the store made
// before the first scene.
struct ProgramRun {
    engine::Registry registry;
    std::unique_ptr<engine::Engine> engine;

    explicit ProgramRun(const std::string& dataDir) {
        gameworld::resetProgress();
        ControlGame::bossDead1 = ControlGame::bossDead2 = ControlGame::bossDead3 = 0;
        Player::OnGun = false;
        game::registerBehaviours(registry);
        engine::Engine::Options o;
        o.assetDir = TI_SOURCE_DIR "/assets";
        o.dataDir = dataDir;
        engine = std::make_unique<engine::Engine>(registry, o);
        engine->log().echo = false;
        bootProgressStore(*engine);
    }
    ~ProgramRun() { gameworld::resetProgress(); }

    void load(const std::string& scene) {
        std::string err;
        ASSERT_TRUE(engine->loadSceneNow(scene, &err)) << err;
    }
    // Beats the boss of `scene` by bullets on the boss in its first attack
    // phase, then waits for the menu.
    void beat(const std::string& scene) {
        load(scene);
        std::string err;
        auto bullet = engine->loadTemplate("Bullet", &err);
        ASSERT_TRUE(bullet) << err;
        for (int i = 0; i < 34; ++i) {
            engine->spawn(bullet, engine->findWithTag("Boss")->position());
            engine->frame();
        }
        for (int i = 0; i < 250 && engine->sceneName() != "Menu"; ++i) engine->frame();
        ASSERT_EQ(engine->sceneName(), "Menu") << "after the win over " << scene;
    }
    // The menu's buttons after one frame of it.
    std::vector<bool> buttons() {
        if (engine->sceneName() != "Menu") load("Menu");
        engine->frame();
        std::vector<bool> out;
        for (const char* b : {"Island1", "Island2", "Island3"}) out.push_back(engine->find(b)->hud->button->enabled);
        return out;
    }
};

TEST(IslandMenuSave, ButtonsFollowTheSavedCountersBeforeAndAfterARestart) {
    using B = std::vector<bool>;
    struct Case {
        const char* name;
        std::vector<std::string> beaten;  // boss scenes won, in order, in the first run
        bool oldSave;                     // instead: a save file written by the old rule
        B before, after;
    };
    const Case cases[] = {
        {"new game", {}, false, {true, false, false}, {true, false, false}},
        {"boss 1 beaten", {"Boss1"}, false, {true, true, false}, {true, true, false}},
        {"boss 2 beaten", {"Boss1", "Boss2"}, false, {true, true, true}, {true, true, true}},
        {"boss 3 beaten", {"Boss1", "Boss2", "Boss3"}, false, {true, true, true}, {true, true, true}},
        {"old rule's save: bossDead1 = bossDead2 = 1", {}, true, {}, {true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir data;
        if (c.oldSave) {
            PLayerData old;
            old.BossDead1 = 1;
            old.BossDead2 = 1;
            progress_test::put(data.file("PlayerData.dat"), writeSaveRecord(old));
        } else {
            ProgramRun first(data.path());
            for (const std::string& boss : c.beaten) first.beat(boss);
            EXPECT_EQ(first.buttons(), c.before);
            first.engine->frame();  // and the store saves
        }
        ProgramRun again(data.path());
        EXPECT_EQ(again.buttons(), c.after) << "after a restart";
    }
}

}  // namespace
