// "Level1" played headless by its end-to-end input script: the cost of each
// frame (game logic, physics and the per-frame save), median and worst.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/InputScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/Game.h"

namespace {

// state.range(0): 0 saves to the temp folder's disk, 1 to memory (/dev/shm), which
// leaves the game's own cost.
void BM_Level1Frame(benchmark::State& state) {
    std::vector<double> micros;
    std::filesystem::path base = state.range(0) ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    auto data = base / "three-isles-bench-level1";
    std::filesystem::create_directories(data);
    app::InputScript script = app::InputScript::load(TI_SOURCE_DIR "/tests/e2e/level1.input");
    for (auto _ : state) {
        state.PauseTiming();
        engine::Registry reg;
        game::registerBehaviours(reg);
        engine::Engine e(reg, {TI_SOURCE_DIR "/assets", data.string(), 1, true});
        e.log().echo = false;
        game::boot(e);
        if (!e.loadSceneNow("Level1")) std::abort();
        state.ResumeTiming();
        for (int64_t f = 0; e.sceneName() == "Level1"; ++f) {
            script.apply(f, e.input());
            auto t0 = std::chrono::steady_clock::now();
            e.frame();
            micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["frames"] = static_cast<double>(micros.size()) / state.iterations();
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["worst_us"] = micros.back();
}
BENCHMARK(BM_Level1Frame)->Arg(0)->Arg(1)->ArgName("saveInMemory")->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
