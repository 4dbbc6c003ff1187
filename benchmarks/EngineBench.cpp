// The engine's frame on a busy fixture scene (500 solid tiles, 50 dynamic
// bodies, 50 triggers, 100 behaviours) beside the bare Box2D step of the same world.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"

namespace {

// The turn is scaled by the frame's delta, so 30 units a second hold at any frame rate.
struct Spinner : engine::Behaviour {
    TI_BEHAVIOUR(Spinner)
    int touched = 0;
    void update() override { object().localRotation.z += 30 * engine().deltaTime(); }
    void onTriggerEnter(engine::Collider&) override { ++touched; }
};

// The registry is declared before the engine, so it outlives the engine built on it.
struct Busy {
    engine::Registry registry;
    std::unique_ptr<engine::Engine> engine;
    Busy() {
        registry.add<Spinner>();
        engine::Engine::Options o;
        o.assetDir = TI_FIXTURE_DIR "/engine";
        o.dataDir = std::filesystem::temp_directory_path().string();
        engine = std::make_unique<engine::Engine>(registry, o);
        engine->log().echo = false;
        // A scene that fails to load ends the run here, since timing an empty world would still
        // give a figure.
        if (!engine->loadSceneNow("Crowd")) std::abort();
        for (int i = 0; i < 100; ++i) {
            engine::Object* obj = engine->createObject("Spinner" + std::to_string(i));
            engine->addBehaviour(*obj, std::make_unique<Spinner>());
            engine->activate(*obj);
        }
        // Twenty frames pass before the timed loop starts, which keeps first-frame work out of
        // both benchmarks.
        for (int i = 0; i < 20; ++i) engine->frame();
    }
};

void BM_EngineFrame(benchmark::State& state) {
    Busy b;
    for (auto _ : state) b.engine->frame();
    state.counters["bodies"] = b.engine->physics().bodyCount();
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// Builds its own copy of the world, so frames run by the other benchmark cannot change this one's
// figure.
void BM_BareBox2DStep(benchmark::State& state) {
    Busy b;
    for (auto _ : state) b.engine->physics().stepWorldOnly();
}
BENCHMARK(BM_BareBox2DStep)->Unit(benchmark::kMicrosecond);

}  // namespace
