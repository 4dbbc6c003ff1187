// Levels played headless by their input scripts: the cost of each frame
// (game logic, physics and the per-frame save), median and worst.
// BM_Level1Frame plays "Level1" with its save on disk and in memory; one
// BM_LevelFrame per finishing script (tests/e2e/levels/*.input), found when
// the benchmarks start, sets every other level beside it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "BenchGame.h"
#include "app/InputScript.h"

namespace {

namespace fs = std::filesystem;

// Plays `scene` once from a fresh save in `data` until it leaves the scene (or
// 400 frames past the script's end), timing each frame into `times`.
bool playOnce(benchmark::State& state, const app::InputScript& script, const std::string& scene, const fs::path& data,
              bench::CallTimes& times) {
    state.PauseTiming();
    fs::remove(data / "PlayerData.dat");
    bench::BootedGame game(TI_SOURCE_DIR "/assets", data.string(), script.seed.value_or(1));
    engine::Engine& e = *game.engine;
    if (!e.loadSceneNow(scene)) {
        state.SkipWithError(("scene " + scene + " does not load").c_str());
        return false;
    }
    state.ResumeTiming();
    for (int64_t f = 0; e.sceneName() == scene && f <= script.lastFrame() + 400; ++f) {
        script.apply(f, e);
        times.time([&] { e.frame(); });
    }
    return true;
}

// Once per iteration.
void playLevel(benchmark::State& state, const app::InputScript& script, const std::string& scene, const fs::path& data) {
    bench::CallTimes times;
    for (auto _ : state)
        if (!playOnce(state, script, scene, data, times)) return;
    fs::remove_all(data);
    state.counters["frames"] = static_cast<double>(times.micros.size()) / state.iterations();
    times.report(state, true);
}

// state.range(0): 0 saves to the temp folder's disk, 1 to memory (/dev/shm),
// which leaves the game's own cost.
void BM_Level1Frame(benchmark::State& state) {
    static const app::InputScript script = app::InputScript::load(TI_SOURCE_DIR "/tests/e2e/level1.input");
    const fs::path base = state.range(0) ? fs::path("/dev/shm") : fs::temp_directory_path();
    playLevel(state, script, "Level1", base / "three-isles-bench-level1");
}
BENCHMARK(BM_Level1Frame)->Arg(0)->Arg(1)->ArgName("saveInMemory")->Unit(benchmark::kMillisecond)->Iterations(3);

// The save's share of the worst frames: plays on disk and in memory in turn,
// so both meet the same load, and gives the 99th percentile and the worst of
// each with their ratios (disk over memory).
void BM_Level1SaveDiskBesideMemory(benchmark::State& state) {
    static const app::InputScript script = app::InputScript::load(TI_SOURCE_DIR "/tests/e2e/level1.input");
    const fs::path disk = fs::temp_directory_path() / "three-isles-bench-disk", memory = "/dev/shm/three-isles-bench-memory";
    bench::CallTimes onDisk, inMemory;
    for (auto _ : state)
        if (!playOnce(state, script, "Level1", disk, onDisk) || !playOnce(state, script, "Level1", memory, inMemory)) return;
    fs::remove_all(disk);
    fs::remove_all(memory);
    auto tails = [](std::vector<double>& t) {
        std::sort(t.begin(), t.end());
        return std::pair{t[t.size() * 99 / 100], t.back()};
    };
    auto [p99Disk, worstDisk] = tails(onDisk.micros);
    auto [p99Memory, worstMemory] = tails(inMemory.micros);
    state.counters["p99_disk_us"] = p99Disk;
    state.counters["p99_memory_us"] = p99Memory;
    state.counters["p99_ratio"] = p99Disk / p99Memory;
    state.counters["worst_disk_us"] = worstDisk;
    state.counters["worst_memory_us"] = worstMemory;
    state.counters["worst_ratio"] = worstDisk / worstMemory;
}
BENCHMARK(BM_Level1SaveDiskBesideMemory)->Unit(benchmark::kMillisecond)->Iterations(5);

[[maybe_unused]] const bool registered = [] {
    std::vector<fs::path> scripts;
    for (auto& f : fs::directory_iterator(TI_SOURCE_DIR "/tests/e2e/levels"))
        if (f.path().extension() == ".input") scripts.push_back(f.path());
    std::sort(scripts.begin(), scripts.end());
    for (auto& path : scripts) {
        app::InputScript script = app::InputScript::load(path.string());
        std::string scene = script.scene.value_or(path.stem().string());
        benchmark::RegisterBenchmark(("BM_LevelFrame/" + scene).c_str(), [script, scene](benchmark::State& s) {
            playLevel(s, script, scene, fs::temp_directory_path() / ("three-isles-bench-" + scene));
        })->Unit(benchmark::kMillisecond)->Iterations(3);
    }
    return true;
}();

}  // namespace
