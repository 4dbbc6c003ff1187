#pragma once
// An engine with the game's behaviours on the game's own assets, driven one
// frame at a time, for the map, menu, pause, sound and advert tests.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "../engine/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "enemies/Boss.h"
#include "game/Game.h"
#include "map/PlayerLevel.h"
#include "progress/ControlGame.h"

namespace gameworld {

// Notes, late in each frame, the scene load that frame asked for (the load
// itself happens at the frame's end, or fails when the scene does not exist).
struct LoadWatch : engine::Behaviour {
    TI_BEHAVIOUR(LoadWatch)
    std::optional<std::string> requested;
    void lateUpdate() override {
        if (engine().pendingScene()) requested = engine().pendingScene();
    }
};

// Class-wide progress starts afresh in every test, as in a fresh run.
inline void resetProgress() {
    ControlGame::Coins = 0;
    for (int i = 1; i <= grid::kIslandCount; ++i)
        for (int n = 2; n <= grid::kPlaceCount; ++n) {
            PlayerLevel::flag(i, n) = false;
            PlayerLevel::counter(i, n) = 0;
        }
    Boss::BossEnd1 = Boss::BossEnd2 = Boss::BossEnd3 = false;
}

struct World {
    engine::Registry registry;
    TempDir data;
    std::unique_ptr<engine::Engine> engine;
    LoadWatch* watch = nullptr;

    explicit World(const std::string& assets = TI_SOURCE_DIR "/assets") {
        resetProgress();
        game::registerBehaviours(registry);
        engine::Engine::Options o;
        o.assetDir = assets;
        o.dataDir = data.path();
        engine = std::make_unique<engine::Engine>(registry, o);
        engine->log().echo = false;
        engine::Object* w = engine->createObject("LoadWatch");
        engine->keepOnLoad(w);
        watch = static_cast<LoadWatch*>(engine->addBehaviour(*w, std::make_unique<LoadWatch>()));
    }
    ~World() { resetProgress(); }

    engine::Engine* operator->() { return engine.get(); }
    engine::Engine& operator*() { return *engine; }

    void load(const std::string& scene) {
        std::string err;
        ASSERT_TRUE(engine->loadSceneNow(scene, &err)) << err;
    }
    // Runs one frame; returns the scene load it asked for, if any.
    std::optional<std::string> frame() {
        watch->requested.reset();
        engine->frame();
        return watch->requested;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame();
    }
    engine::Object& object(const std::string& name) {
        engine::Object* o = engine->find(name);
        if (!o) throw std::runtime_error("no object \"" + name + "\" in " + engine->sceneName());
        return *o;
    }
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    int count(const std::string& line) const {
        int n = 0;
        for (auto& l : engine->log().lines) n += l == line;
        return n;
    }
};

}  // namespace gameworld
