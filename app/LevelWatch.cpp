/*
 * Follows one level from outside and fills a LevelRun, using the engine's trace row, the objects
 * of the scene and the saved coins. The constructor notes the scene and the hero's start;
 * afterFrame then has to be called once per frame, from 0. Most events are recorded as the first
 * frame they were seen.
 */
#include "app/LevelWatch.h"

#include <variant>

#include "engine/physics/Physics.h"
#include "progress/ControlGame.h"

namespace app {

namespace {

// The stored type must be exactly T: a number kept as an integer is not converted for a double,
// and the fallback is returned.
template <class T>
T valueOf(const engine::TraceRow& row, const std::string& key, T fallback) {
    for (auto& [k, v] : row.values)
        if (k == key) {
            if (auto* p = std::get_if<T>(&v)) return *p;
        }
    return fallback;
}

}  // namespace

LevelWatch::LevelWatch(engine::Engine& engine) : e_(engine) {
    run_.scene = e_.sceneName();
    engine::TraceRow row = e_.traceRow();
    run_.heroX = valueOf<double>(row, "heroX", 0);
    run_.heroY = valueOf<double>(row, "heroY", 0);
}

void LevelWatch::afterFrame(int frame) {
    run_.frames = frame + 1;
    // The store reads the save in the scene's first frame; no level ends in it.
    if (frame == 0) coinsBefore_ = ControlGame::Coins;
    if (run_.menu >= 0) return;
    if (e_.sceneName() != run_.scene) {
        // Another scene counts as the menu only once the level's end was reached.
        if (run_.levelEnd >= 0) run_.menu = frame;
        return;
    }
    engine::Object* gate = e_.find("Gate");
    if (gate != sceneSeen_) {  // the level (re)started: a death reloads it
        sceneSeen_ = gate;
        run_.coinsInLevel = static_cast<int>(e_.findAllWithTag("Coin").size());
        run_.gateOpened = -1;
        run_.diamondsAtGate = -1;
    }
    engine::TraceRow row = e_.traceRow();
    run_.heroX = valueOf<double>(row, "heroX", run_.heroX);
    run_.heroY = valueOf<double>(row, "heroY", run_.heroY);
    run_.health = valueOf<double>(row, "health", run_.health);
    bool dead = valueOf<bool>(row, "dead", false);
    // The flag may stay set for many frames; only its change from false to true adds a death.
    if (dead && !dead_) run_.deaths.push_back({frame, run_.heroX, run_.heroY});
    dead_ = dead;
    if (run_.levelEnd < 0) run_.diamonds = static_cast<int>(valueOf<int64_t>(row, "diamonds", 0));
    engine::Object* wall = gate ? gate->findChild("GateCollider") : nullptr;
    engine::Collider* c = wall ? wall->firstCollider() : nullptr;
    // An open gate is one whose collider is switched off. diamonds was brought up to date just
    // above, so diamondsAtGate holds this frame's count.
    if (run_.gateOpened < 0 && c && !c->enabled()) {
        run_.gateOpened = frame;
        run_.diamondsAtGate = run_.diamonds;
    }
    // The fallback of 1 keeps a scene without a boss from counting as won.
    if (run_.bossDied < 0 && valueOf<double>(row, "bossHealth", 1) <= 0) run_.bossDied = frame;
    if (run_.levelEnd < 0 && valueOf<bool>(row, "end", false)) {
        run_.levelEnd = frame;
        run_.coinsTaken = static_cast<int>(valueOf<int64_t>(row, "levelCoins", 0));
        run_.coinsAdded = ControlGame::Coins - coinsBefore_;
    }
}

}  // namespace app
