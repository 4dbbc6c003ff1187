#pragma once
// What the player sees of a run, frame by frame, at the game's 800 x 400:
// the frames in which the hero is wholly out of the camera's view or under
// the HUD's top bar, and the hazards, pickups and bosses (and the hero) that
// the on-screen stick and buttons cover while the camera shows them.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace app {

constexpr float kScreenW = 800, kScreenH = 400;
constexpr float kHudBarBottom = 47;  // px from the top: the bar of coins, diamonds and health
constexpr int kCoveredFrames = 50;   // a second under a control is a thing the player cannot see

struct ViewRun {
    int hiddenFrames = 0;
    struct Hidden {
        int frame;
        double x, y;
        bool underBar;
    };
    std::vector<Hidden> hidden;        // the first frame of each stretch
    std::map<std::string, int> covered;  // "Name (control)" -> frames under it while in view
    // The things covered at least kCoveredFrames, as "Name under Jump for N frames".
    std::vector<std::string> coveredThings() const;
};

class ViewWatch {
public:
    explicit ViewWatch(engine::Engine& engine) : e_(engine) {}
    // Call after each frame played in the watched scene, before its end.
    void afterFrame(int frame);
    const ViewRun& run() const { return run_; }

private:
    engine::Engine& e_;
    ViewRun run_;
    bool wasHidden_ = false;
};

}  // namespace app
