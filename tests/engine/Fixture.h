#pragma once
// Small fixture behaviours and an engine on the fixture assets, for engine tests.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/core/Registry.h"

namespace fixture {

// Every hook it gets, as "label:hook[:other]", in one journal shared by all.
struct Recorder : engine::Behaviour {
    TI_BEHAVIOUR(Recorder)
    static std::vector<std::string> journal;
    std::string label;
    engine::ObjectRef other;
    int ticks = 0;
    void describe(engine::Fields& f) override {
        f.field("label", label);
        f.field("other", other);
        f.optional("other");
        f.method("Tick", [this] { ++ticks; note("Tick"); });
    }
    void note(const std::string& what, const engine::Collider* c = nullptr) {
        journal.push_back(label + ":" + what + (c ? ":" + c->object().name : ""));
    }
    void onLoad() override { note("load"); }
    void onStart() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onTriggerEnter(engine::Collider& c) override { note("enter", &c); }
    void onTriggerStay(engine::Collider& c) override { note("stay", &c); }
    void onTriggerExit(engine::Collider& c) override { note("exit", &c); }
    void onCollisionEnter(engine::Collider& c) override { note("collide", &c); }
};

// Removes the folder when the test process ends normally (Recorder.cpp).
void removeAtExit(const std::string& path);

inline std::string tempDir(const std::string& name) {
    auto p = std::filesystem::temp_directory_path() / ("ti-test-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    removeAtExit(p.string());
    return p.string();
}

// A temporary asset folder: the named folders of tests/fixtures copied one
// over the other, then every template and animator of the game, so that
// fixture scenes run the very objects the game's scenes place.
inline std::string withGameObjects(const std::string& label, const std::vector<std::string>& fixtures) {
    namespace fs = std::filesystem;
    const auto over = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    std::string d = tempDir(label);
    for (const std::string& f : fixtures) fs::copy(TI_FIXTURE_DIR "/" + f, d, over);
    fs::copy(TI_SOURCE_DIR "/assets/templates", d + "/templates", over);
    fs::copy(TI_SOURCE_DIR "/assets/animations", d + "/animations", over);
    return d;
}

struct World {
    engine::Registry registry;
    std::unique_ptr<engine::Engine> engine;
    explicit World(const std::string& assets = TI_FIXTURE_DIR "/engine", uint64_t seed = 1) {
        registry.add<Recorder>();
        engine::Engine::Options o;
        o.assetDir = assets;
        o.dataDir = tempDir("data");
        o.seed = seed;
        engine = std::make_unique<engine::Engine>(registry, o);
        engine->log().echo = false;
        Recorder::journal.clear();
    }
    engine::Engine& operator*() { return *engine; }
    engine::Engine* operator->() { return engine.get(); }
};

// The journal entries of one label, without the label.
inline std::vector<std::string> entriesOf(const std::string& label) {
    std::vector<std::string> out;
    for (auto& e : Recorder::journal)
        if (e.rfind(label + ":", 0) == 0) out.push_back(e.substr(label.size() + 1));
    return out;
}

}  // namespace fixture
