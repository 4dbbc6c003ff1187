// levelbot --jitter SCRIPT [--seeds N] [--first-seed S] [--spread F]
// [--write SEED FILE]:
// the timing-tolerance check of one finishing script, seed by seed.
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "Allowances.h"
#include "Jitter.h"
#include "TimingCheck.h"
#include "app/AssetDir.h"

namespace levelbot {

// Replays the script under each seed and returns 0 when the wins reach the floor or no floor is
// known, 1 when they fall short, and 2 on a bad command line or an exception. Parsing starts at
// argv[2], as argv[1] is "--jitter" itself.
int jitterCommand(int argc, char** argv) {
    std::string script, writeTo;
    int seeds = kJitterSeeds, spread = kJitterSpread, writeSeed = 0, firstSeed = 1;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--seeds" && i + 1 < argc) seeds = std::atoi(argv[++i]);
        else if (a == "--first-seed" && i + 1 < argc) firstSeed = std::atoi(argv[++i]);
        else if (a == "--spread" && i + 1 < argc) spread = std::atoi(argv[++i]);
        else if (a == "--write" && i + 2 < argc) {
            writeSeed = std::atoi(argv[++i]);
            writeTo = argv[++i];
        } else if (script.empty() && a[0] != '-') script = a;
        else script.clear(), i = argc;
    }
    // An unknown option, an option without its value or a second script name has cleared `script`,
    // so they all end in this one check.
    if (script.empty() || seeds < 1 || firstSeed < 1 || spread < 0) {
        std::cerr << "usage: levelbot --jitter SCRIPT [--seeds N] [--first-seed S] [--spread FRAMES] [--write SEED FILE]\n";
        return 2;
    }
    try {
        // Writing the moved script comes on top of the replays, which still follow. A seed of 0,
        // which atoi also gives for a word, writes nothing.
        if (writeSeed > 0) {
            app::InputScript j = jittered(app::InputScript::load(script), static_cast<uint64_t>(writeSeed), spread);
            FILE* out = std::fopen(writeTo.c_str(), "w");
            if (!out) throw std::runtime_error("cannot write " + writeTo);
            std::fprintf(out, "# three-isles input 1 scene=%s seed=%llu\n# %s with its presses moved (seed %d, spread %d)\n",
                         j.scene.value_or("").c_str(), static_cast<unsigned long long>(j.seed.value_or(1)), script.c_str(), writeSeed,
                         spread);
            for (const app::ScriptLine& l : j.lines) std::fprintf(out, "%lld %s %s\n", static_cast<long long>(l.frame), l.control.c_str(), l.value.c_str());
            std::fclose(out);
            std::cout << "wrote " << writeTo << '\n';
        }
        TimingRuns t = timingRuns(script, app::findAssetDir(), seeds, spread, firstSeed);
        for (size_t i = 0; i < t.runs.size(); ++i) std::printf("  seed %2zu: %s\n", i + firstSeed, t.runs[i].verdict().c_str());
        std::optional<int> floor;
        // This inner try keeps a missing or malformed .fair file from ending the command: the
        // reason is printed and the result is shown without a floor.
        try {
            floor = Allowances::besideScript(script).get("jitter");
        } catch (const std::exception& e) {
            std::cerr << "levelbot: " << e.what() << '\n';
        }
        std::printf("%s: %d of %d won with presses moved within ±%d frames", script.c_str(), t.won, seeds, spread);
        if (floor) std::printf(" (floor %d in %s)", *floor, Allowances::pathFor(script).c_str());
        std::printf("\n");
        // With a floor of 8, 7 wins return 1 and 8 return 0.
        return floor && t.won < *floor ? 1 : 0;
    } catch (const std::exception& e) {
        std::cerr << "levelbot: " << e.what() << '\n';
        return 2;
    }
}

}  // namespace levelbot
