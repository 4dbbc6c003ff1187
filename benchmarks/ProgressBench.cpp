// What the store's save costs each frame, beside BM_BareWriteRename
// (StorageBench.cpp): an unchanged record is written and renamed without a
// flush; a changed one takes the flushed path.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../tests/engine/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/Game.h"
#include "progress/ControlGame.h"

namespace {

// The store as a run makes it, loaded, on the fixture scene without a coin display.
struct StoreRun {
    TempDir dir;
    engine::Registry registry;
    std::unique_ptr<engine::Engine> engine;
    ControlGame* store = nullptr;

    StoreRun() {
        game::registerBehaviours(registry);
        engine::Engine::Options o;
        o.assetDir = TI_FIXTURE_DIR "/progress";
        o.dataDir = dir.path();
        engine = std::make_unique<engine::Engine>(registry, o);
        engine->log().echo = false;
        game::boot(*engine);
        engine->loadSceneNow("Field");
        engine->frame();
        store = engine->find("ControlGame")->behaviour<ControlGame>();
    }
    bool failed() const { return !engine->log().warnings.empty(); }
};

void BM_StoreSaveUnchanged(benchmark::State& state) {
    StoreRun run;
    for (auto _ : state) run.store->SaveGame();
    if (run.failed()) state.SkipWithError(run.engine->log().warnings.front().c_str());
}

void BM_StoreSaveChanged(benchmark::State& state) {
    StoreRun run;
    for (auto _ : state) {
        ++ControlGame::Coins;
        run.store->SaveGame();
    }
    if (run.failed()) state.SkipWithError(run.engine->log().warnings.front().c_str());
    ControlGame::Coins = 0;
}

}  // namespace

BENCHMARK(BM_StoreSaveUnchanged);
BENCHMARK(BM_StoreSaveChanged)->Unit(benchmark::kMicrosecond);
