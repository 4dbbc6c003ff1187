#pragma once
// What the game benchmarks share: the game booted as a run boots it, quiet,
// and the times of single calls with the figures they give.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/Game.h"

namespace bench {

struct BootedGame {
    engine::Registry registry;
    std::unique_ptr<engine::Engine> engine;

    BootedGame(const std::string& assets, const std::string& data, uint64_t seed = 1) {
        game::registerBehaviours(registry);
        std::filesystem::create_directories(data);
        engine = std::make_unique<engine::Engine>(registry, engine::Engine::Options{assets, data, seed, true});
        engine->log().echo = false;
        game::boot(*engine);
    }
    // Throws with the loader's message when the scene does not load.
    void load(const std::string& scene) {
        std::string error;
        if (!engine->loadSceneNow(scene, &error)) throw std::runtime_error(error);
    }
    engine::Engine* operator->() { return engine.get(); }
};

// Microseconds of each call timed.
struct CallTimes {
    std::vector<double> micros;

    template <class F>
    void time(F&& call) {
        auto t0 = std::chrono::steady_clock::now();
        call();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    // The median in the counters; with `tails`, the 99th percentile and the worst too.
    void report(benchmark::State& state, bool tails = false) {
        if (micros.empty()) return;
        std::sort(micros.begin(), micros.end());
        state.counters["median_us"] = micros[micros.size() / 2];
        if (!tails) return;
        state.counters["p99_us"] = micros[micros.size() * 99 / 100];
        state.counters["worst_us"] = micros.back();
    }
};

}  // namespace bench
