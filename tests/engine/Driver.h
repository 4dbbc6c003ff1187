#pragma once
// What the game-level test worlds share: a real engine on a fixture's assets
// with a fresh data folder, stepped a frame at a time, and the ways tests look
// into it and press its controls.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "TempDir.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"

namespace fixture {

struct Driver {
    engine::Registry registry;
    TempDir data;  // before the engine, so the engine goes first
    std::unique_ptr<engine::Engine> engine;

    // Makes the engine once the registry holds its behaviours.
    void start(const std::string& assets, uint64_t seed = 1) {
        engine::Engine::Options o;
        o.assetDir = assets;
        o.dataDir = data.path();
        o.seed = seed;
        engine = std::make_unique<engine::Engine>(registry, o);
        engine->log().echo = false;
    }
    void load(const std::string& scene) {
        std::string err;
        ASSERT_TRUE(engine->loadSceneNow(scene, &err)) << err;
    }
    engine::Engine* operator->() { return engine.get(); }

    void frame() { engine->frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame();
    }
    // Frames of 0.02 s.
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 50))); }

    engine::Object& obj(const std::string& path) {
        engine::Object* o = engine->find(path);
        if (!o) throw std::runtime_error("no object " + path + " in " + engine->sceneName());
        return *o;
    }
    engine::Object* spawn(const std::string& templ, engine::Vec3 pos, std::optional<engine::Vec3> rot = engine::Vec3{}) {
        std::string err;
        auto t = engine->loadTemplate(templ, &err);
        EXPECT_TRUE(t) << err;
        return engine->spawn(t, pos, rot);
    }
    int logged(const std::string& line) const {
        int n = 0;
        for (auto& l : engine->log().lines) n += l == line;
        return n;
    }
    // Applied at the start of the next frame.
    void key(const char* k, bool down) { engine->input().keyEvent(k, down); }
};

}  // namespace fixture
