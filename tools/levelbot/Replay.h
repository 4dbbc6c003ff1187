#pragma once
// One input script played headless on a fresh engine, watched as a player
// would judge the run: won (the level's end or the boss's fall), or where the
// hero died or got no further.
#include <string>

#include "app/InputScript.h"
#include "app/LevelWatch.h"
#include "app/ViewWatch.h"

namespace levelbot {

struct Replay {
    app::LevelRun run;
    int allowedDeaths = 0;
    double furthestX = -1e9;  // the hero's furthest x ...
    int furthestFrame = 0;    // ... first reached in this frame
    int hits = 0;             // times the hero's health fell
    app::ViewRun view;        // what the player saw, when watched
    bool won() const { return run.won() && static_cast<int>(run.deaths.size()) <= allowedDeaths; }
    // "won at frame N", "died at frame N at (x, y)" or "stuck: ...".
    std::string verdict() const;
};

// Plays `script` (its scene and seed from its header) in `assetDir` with an
// empty data folder `dataDir`, until it is won, the hero dies once more than
// `allowedDeaths`, `slack` frames after the script's last line, or once past
// it the hero got no further for `still` frames.
Replay replay(const app::InputScript& script, const std::string& assetDir, const std::string& dataDir, int allowedDeaths,
              int slack = 1500, int still = 500, bool watchView = false);

// The deaths a finishing script allows: its "# expect deaths=N" line, else 0.
int allowedDeaths(const std::string& scriptPath);

}  // namespace levelbot
