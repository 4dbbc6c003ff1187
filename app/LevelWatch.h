#pragma once
// What a run of a level shows from outside, frame by frame: diamonds, coins,
// deaths, the gate, the level end and the menu after it. Shared by the
// finishing-script bot and the tests that replay the scripts.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace app {

struct LevelRun {
    std::string scene;
    int frames = 0;               // frames watched
    int coinsInLevel = 0;         // Coin objects the scene had at its (last) start
    int coinsTaken = -1;          // the hero's coin count when the level end was reached
    int coinsAdded = 0;           // what the level end added to the saved coins
    int diamonds = 0;             // the hero's diamonds now (or at the level end)
    int diamondsAtGate = -1;      // ... when the gate opened
    int gateOpened = -1, levelEnd = -1, menu = -1;  // frames, -1 = not yet
    int bossDied = -1;            // the frame a boss scene's boss fell
    struct Death { int frame; double x, y; };
    std::vector<Death> deaths;
    double heroX = 0, heroY = 0;  // the hero's last position in the level
    double health = 0;
    bool finished() const { return menu >= 0; }
    // The level's end or the boss's fall reached (what a player counts as won).
    bool won() const { return levelEnd >= 0 || bossDied >= 0; }
};

class LevelWatch {
public:
    // Watches the level `engine` has loaded now.
    explicit LevelWatch(engine::Engine& engine);
    // Call after each frame (the frame's number from 0).
    void afterFrame(int frame);
    const LevelRun& run() const { return run_; }

private:
    engine::Engine& e_;
    LevelRun run_;
    bool dead_ = false;
    int coinsBefore_ = 0;
    const void* sceneSeen_ = nullptr;  // the gate of the scene last counted
};

}  // namespace app
