// "Level1" grown to 10 and 60 times its objects: the level's things and its
// ground repeated side by side, the hero standing at the start. 60 is about
// the most the loader admits in one scene (4096 objects). A frame of
// the game beside the physics engine's own step of the same world.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "engine/physics/Physics.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr int kIdStride = 100000;  // copy k of object id i gets i + k * kIdStride

// Writes scenes/StressN.tmj into a folder of links to the game's assets.
std::string stressAssets(int copies) {
    fs::path dir = fs::temp_directory_path() / ("ti-stress-bench-" + std::to_string(copies));
    fs::remove_all(dir);
    fs::create_directories(dir / "scenes");
    const fs::path real = TI_SOURCE_DIR "/assets";
    for (auto& e : fs::directory_iterator(real))
        if (e.path().filename() != "scenes") fs::create_symlink(e.path(), dir / e.path().filename());
    for (auto& e : fs::directory_iterator(real / "scenes")) fs::create_symlink(e.path(), dir / "scenes" / e.path().filename());
    json map = json::parse(std::ifstream(real / "scenes/Level1.tmj"));
    const int width = map["width"], tilePx = map["tilewidth"];
    map["width"] = width * copies;
    for (auto& layer : map["layers"]) {
        if (layer["type"] == "tilelayer") {
            const int w = layer["width"], h = layer["height"];
            json data = json::array();
            for (int r = 0; r < h; ++r)
                for (int k = 0; k < copies; ++k)
                    for (int c = 0; c < w; ++c) data.push_back(layer["data"][r * w + c]);
            layer["width"] = w * copies;
            layer["data"] = data;
        } else if (layer["type"] == "objectgroup" && layer.value("name", "") == "Things") {
            json all = json::array();
            for (int k = 0; k < copies; ++k)
                for (json o : layer["objects"]) {
                    o["id"] = o["id"].get<int>() + k * kIdStride;
                    o["x"] = o["x"].get<double>() + k * width * tilePx;
                    if (o.contains("properties")) {
                        json props = json::array();
                        for (auto p : o["properties"]) {
                            if (p.value("type", "") == "object" && p["value"].get<int>() != 0)
                                p["value"] = p["value"].get<int>() + k * kIdStride;
                            props.push_back(p);
                        }
                        o["properties"] = props;
                    }
                    all.push_back(o);
                }
            layer["objects"] = all;
        }
    }
    std::ofstream(dir / "scenes" / ("Stress" + std::to_string(copies) + ".tmj")) << map.dump();
    return dir.string();
}

struct Stress : bench::BootedGame {
    explicit Stress(int copies) : BootedGame(stressAssets(copies), "/dev/shm/ti-stress-bench-data") {
        load("Stress" + std::to_string(copies));
        for (int i = 0; i < 100; ++i) engine->frame();  // past the first frames: things settle
    }
};

// Times `measured` once an iteration, after `before` (untimed) if given; the
// median of those times goes in the counters.
template <class Measured>
void medianOfEach(benchmark::State& state, Measured&& measured, const std::function<void()>& before = {}) {
    bench::CallTimes times;
    for (auto _ : state) {
        if (before) {
            state.PauseTiming();
            before();
            state.ResumeTiming();
        }
        times.time(measured);
    }
    times.report(state);
}

void BM_StressFrame(benchmark::State& state) {
    Stress s(static_cast<int>(state.range(0)));
    medianOfEach(state, [&] { s.engine->frame(); });
    state.counters["objects"] = static_cast<double>(s.engine->objects().size());
}
BENCHMARK(BM_StressFrame)->Arg(1)->Arg(10)->Arg(60)->ArgName("copies")->Unit(benchmark::kMicrosecond)->Iterations(300);

// One physics step a frame at 50 frames a second: the same world, stepped bare.
void BM_StressBareStep(benchmark::State& state) {
    Stress s(static_cast<int>(state.range(0)));
    medianOfEach(state, [&] { s.engine->physics().stepWorldOnly(); });
}
BENCHMARK(BM_StressBareStep)->Arg(1)->Arg(10)->Arg(60)->ArgName("copies")->Unit(benchmark::kMicrosecond)->Iterations(300);

// The same bare step taken right after each frame, with the world as the game
// leaves it (what the game moves by position, the stars, is awake): the
// physics engine's cost for the world as it is played. Beside the reference,
// not instead of it.
void BM_StressStepAfterFrame(benchmark::State& state) {
    Stress s(static_cast<int>(state.range(0)));
    medianOfEach(state, [&] { s.engine->physics().stepWorldOnly(); }, [&] { s.engine->frame(); });
}
BENCHMARK(BM_StressStepAfterFrame)->Arg(1)->Arg(10)->Arg(60)->ArgName("copies")->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
