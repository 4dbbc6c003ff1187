// What the store's save costs each frame, beside BM_BareWriteRename
// (StorageBench.cpp): an unchanged record costs one look at the file, which
// already holds it; a changed one is written and flushed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../tests/engine/TempDir.h"
#include "BenchGame.h"
#include "progress/ControlGame.h"

namespace {

// The store as a run makes it, loaded, on the fixture scene without a coin display.
struct StoreRun {
    TempDir dir;
    bench::BootedGame game{TI_FIXTURE_DIR "/progress", dir.path()};
    engine::Engine* engine = game.engine.get();
    ControlGame* store = nullptr;

    StoreRun() {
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
