/*
 * Plays an input script on a new engine, one frame at a time, and sums the run up in words. Each
 * frame applies the script's input, steps the engine and then lets the watchers look, so the
 * figures describe the frame just played. The loop ends early on a win, on one death too many or
 * on a hero who stopped advancing.
 */
#include "Replay.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>

#include "engine/core/Registry.h"
#include "game/Game.h"

namespace levelbot {

std::string Replay::verdict() const {
    char buf[200];
    if (won()) {
        // A win without a level end came from the boss, so its frame is given instead.
        std::snprintf(buf, sizeof buf, "won at frame %d", run.levelEnd >= 0 ? run.levelEnd : run.bossDied);
    } else if (static_cast<int>(run.deaths.size()) > allowedDeaths) {
        const app::LevelRun::Death& d = run.deaths.back();
        std::snprintf(buf, sizeof buf, "died at frame %d at (%.2f, %.2f)", d.frame, d.x, d.y);
    } else {
        std::snprintf(buf, sizeof buf, "stuck: no further than x %.2f (frame %d); at (%.2f, %.2f) with %d diamonds at frame %d",
                      furthestX, furthestFrame, run.heroX, run.heroY, run.diamonds, run.frames);
    }
    std::string out = buf;
    if (hits > 0) out += " (" + std::to_string(hits) + (hits == 1 ? " hit" : " hits") + " taken)";
    return out;
}

Replay replay(const app::InputScript& script, const std::string& assetDir, const std::string& dataDir, int allowedDeaths,
              int slack, int still, bool watchView) {
    if (!script.scene) throw std::runtime_error(script.file + " names no scene in its header");
    namespace fs = std::filesystem;
    // Empties the folder but keeps it, so callers can pass the same one run after run. It must
    // hold nothing worth keeping.
    for (const auto& entry : fs::directory_iterator(dataDir)) fs::remove_all(entry.path());
    engine::Registry reg;
    game::registerBehaviours(reg);
    engine::Engine e(reg, {assetDir, dataDir, script.seed.value_or(1), true});
    e.log().echo = false;
    game::boot(e);
    std::string err;
    if (!e.loadSceneNow(*script.scene, &err)) throw std::runtime_error(err);
    app::LevelWatch watch(e);
    app::ViewWatch view(e);
    const std::string scene = e.sceneName();
    Replay r;
    r.allowedDeaths = allowedDeaths;
    // Below zero means no reading yet, so the first frame cannot count as a hit.
    double health = -1;
    const int64_t limit = script.lastFrame() + slack;
    for (int f = 0; f < limit; ++f) {
        script.apply(f, e);
        e.frame();
        watch.afterFrame(f);
        const app::LevelRun& now = watch.run();
        if (watchView && !now.won() && e.sceneName() == scene) view.afterFrame(f);
        if (now.heroX > r.furthestX + 1e-6) {
            r.furthestX = now.heroX;
            r.furthestFrame = f;
        }
        // Several hits within one frame count once, and a fall to zero is not counted.
        if (health >= 0 && now.health < health && now.health > 0) ++r.hits;
        health = now.health;
        if (now.won() || static_cast<int>(now.deaths.size()) > allowedDeaths) break;
        // With the last line at frame 1000, the furthest point reached at 900 and `still` at 500,
        // the run stops at frame 1401.
        if (f > script.lastFrame() && f - r.furthestFrame > still) break;
    }
    r.run = watch.run();
    r.view = view.run();
    return r;
}

int allowedDeaths(const std::string& scriptPath) {
    std::ifstream in(scriptPath);
    std::smatch m;
    // The first matching line decides.
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, m, std::regex("^# expect deaths=([0-9]+)"))) return std::stoi(m[1]);
    return 0;
}

}  // namespace levelbot
