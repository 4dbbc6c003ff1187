#pragma once
// An engine on the furniture fixture: its project, tiles, scenes and test props
// (a "Player"-tagged pusher, a "Gatee" key, a plain crate), with the game's own
// furniture templates and animators copied in, so that the tests run the very
// level data the levels use.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "../engine/Fixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "game/Game.h"

namespace furniture_test {

inline const std::string& assetFolder() {
    static const std::string dir = [] {
        namespace fs = std::filesystem;
        std::string d = fixture::tempDir("furniture-assets");
        fs::copy(TI_FIXTURE_DIR "/furniture", d, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const std::string game = TI_SOURCE_DIR "/assets";
        for (const char* t : {"Star", "Spring", "Holder", "Gate", "Tree", "Marker"})
            fs::copy_file(game + "/templates/" + t + ".json", d + "/templates/" + t + ".json", fs::copy_options::overwrite_existing);
        fs::create_directories(d + "/animations");
        for (auto& a : fs::directory_iterator(game + "/animations"))
            fs::copy_file(a.path(), d + "/animations/" + a.path().filename().string(), fs::copy_options::overwrite_existing);
        return d;
    }();
    return dir;
}

struct World {
    engine::Registry registry;
    std::unique_ptr<engine::Engine> engine;

    explicit World(const std::string& scene, uint64_t seed = 1) {
        game::registerBehaviours(registry);
        engine::Engine::Options o;
        o.assetDir = assetFolder();
        o.dataDir = fixture::tempDir("furniture-data");
        o.seed = seed;
        engine = std::make_unique<engine::Engine>(registry, o);
        engine->log().echo = false;
        std::string err;
        EXPECT_TRUE(engine->loadSceneNow(scene, &err)) << err;
    }
    engine::Engine* operator->() { return engine.get(); }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine->frame();
    }
    engine::Object& obj(const std::string& name) {
        engine::Object* o = engine->find(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    int logged(const std::string& line) const {
        int n = 0;
        for (auto& l : engine->log().lines) n += l == line;
        return n;
    }
};

}  // namespace furniture_test
