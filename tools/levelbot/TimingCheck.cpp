/*
 * Replays one script under a row of consecutive seeds and counts the wins. The runs share one
 * temporary folder, which replay() empties before each of them.
 */
#include "TimingCheck.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "Jitter.h"

namespace levelbot {

TimingRuns timingRuns(const std::string& scriptPath, const std::string& assetDir, int seeds, int spread, int firstSeed) {
    const app::InputScript script = app::InputScript::load(scriptPath);
    const int deaths = allowedDeaths(scriptPath);
    std::string tmpl = (std::filesystem::temp_directory_path() / "ti-timing-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `tmpl` then holds the real path.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a data folder");
    TimingRuns out;
    try {
        for (int s = firstSeed; s < firstSeed + seeds; ++s) {
            out.runs.push_back(replay(jittered(script, static_cast<uint64_t>(s), spread), assetDir, tmpl, deaths));
            out.won += out.runs.back().won();
        }
    } catch (...) {
        // An exception from a run must not leave the folder behind.
        std::filesystem::remove_all(tmpl);
        throw;
    }
    std::filesystem::remove_all(tmpl);
    return out;
}

}  // namespace levelbot
