#pragma once
// A run of the game's behaviours on the progress fixture scenes, with the
// store made the way every run makes it, and a data folder that outlives
// the engine so that a second run finds the first run's file.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../engine/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/render/Hud.h"
#include "engine/core/Registry.h"
#include "game/Game.h"
#include "progress/ControlGame.h"
#include "progress/PLayerData.h"
#include "progress/StoreCounters.h"

namespace progress_test {

using Bytes = std::vector<uint8_t>;

inline void resetCounters(int32_t value = 0) {
    for (const StoreCounter& c : kStoreCounters) *c.value = value;
}

inline Bytes contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void put(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The record the counters make now.
inline PLayerData countersNow() {
    PLayerData d;
    for (std::size_t i = 0; i < kStoreCounters.size(); ++i) d[i] = *kStoreCounters[i].value;
    return d;
}

class StoreWorld {
public:
    explicit StoreWorld(const std::string& dataDir) {
        game::registerBehaviours(registry_);
        engine::Engine::Options o;
        o.assetDir = TI_FIXTURE_DIR "/progress";
        o.dataDir = dataDir;
        engine_ = std::make_unique<engine::Engine>(registry_, o);
        engine_->log().echo = false;
    }

    engine::Engine& operator*() { return *engine_; }
    engine::Engine* operator->() { return engine_.get(); }

    void boot() { game::boot(*engine_); }
    void load(const std::string& scene) {
        std::string error;
        if (!engine_->loadSceneNow(scene, &error)) throw std::runtime_error(error);
    }
    // Each frame is followed by the wait for the save file to hold what the
    // frame handed to the writer.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine_->frame();
            settle();
        }
    }
    void settle() {
        for (ControlGame* s : stores()) s->WaitForWriter();
    }

    // The stores that are still in the scene (not due to go).
    std::vector<ControlGame*> stores() const {
        std::vector<ControlGame*> out;
        for (const auto& o : engine_->objects())
            if (auto* s = o->behaviour<ControlGame>(); s && !o->destroyed) out.push_back(s);
        return out;
    }

    // What the fixture's coin label shows.
    std::string label() const {
        engine::Object* o = engine_->find("Coins");
        return o && o->hud && o->hud->text ? o->hud->text->text : "<no label>";
    }
    void setLabel(const std::string& text) { engine_->find("Coins")->hud->text->text = text; }

    const std::deque<std::string>& warnings() const { return engine_->log().warnings; }

private:
    engine::Registry registry_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace progress_test
