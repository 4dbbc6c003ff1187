#pragma once
// The timing-tolerance check: a finishing script replayed with its presses
// moved (Jitter.h) under fixed seeds (1..N unless told); the figure is the runs
// still won.
#include <string>
#include <vector>

#include "Replay.h"

namespace levelbot {

constexpr int kJitterSeeds = 10;
constexpr int kJitterSpread = 4;  // frames: 80 ms, a careful player's timing

struct TimingRuns {
    std::vector<Replay> runs;  // runs[i] under seed firstSeed + i
    int won = 0;
};

TimingRuns timingRuns(const std::string& scriptPath, const std::string& assetDir, int seeds = kJitterSeeds,
                      int spread = kJitterSpread, int firstSeed = 1);

}  // namespace levelbot
