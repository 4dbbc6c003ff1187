/*
 * Turns the command line into one run of the game and its exit code. The subcommands "save" and
 * "check" are handed on before any options are parsed; otherwise a Session is filled step by step
 * by openSession, whose order matters: script, registry, asset folder, data folder, engine,
 * outputs, first scene, script player. The headless loop then repeats input, engine frame, trace,
 * failure checks and screenshots until a limit, a failure or a quit request. The Session owns what
 * the run made and clears it away at the end.
 */
#include "app/Run.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

#include "app/AssetDir.h"
#include "app/Check.h"
#include "engine/core/Registry.h"
#include "engine/platform/FolderLock.h"
#include "engine/storage/Storage.h"
#include "game/Game.h"
#include "progress/SaveTool.h"

namespace app {

// The row is written as one JSON object per line, its keys in the order the engine lists them.
void Session::writeTrace(int64_t frame) {
    if (!trace) return;
    nlohmann::ordered_json j;
    j["frame"] = frame;
    engine::TraceRow row = engine->traceRow();
    // Each value is a variant, and visiting it writes the number or text as its own JSON type. The
    // key is captured by a copy under a new name because a structured binding cannot be captured
    // directly in C++17.
    for (auto& [k, v] : row.values) std::visit([&, key = k](auto& x) { j[key] = x; }, v);
    *trace << j.dump() << '\n';
}

bool Session::followScript() {
    if (!player) return true;
    // afterFrame() also advances the script's frame counters, so it must run exactly once for each
    // engine frame.
    if (auto mismatch = player->afterFrame()) {
        std::cerr << "three-isles: error: " << *mismatch << '\n';
        return false;
    }
    return true;
}

Session::~Session() {
    // The engine was given the temporary folder as its data folder, so it has to be gone before
    // the folder is removed.
    engine.reset();
    std::error_code ec;
    // The name is set only when throwawayDataDir() made the folder, so a folder the player chose
    // is not deleted. The error code keeps a failed removal from throwing out of the destructor.
    if (!tempDataDir.empty()) std::filesystem::remove_all(tempDataDir, ec);
}

namespace {

// The scene names of an asset folder, for the message that a name is not one.
std::string sceneNames(const std::string& assetDir) {
    // The set puts the names in alphabetical order, which a directory listing does not promise.
    std::set<std::string> names;
    std::error_code ec;
    for (auto& f : std::filesystem::directory_iterator(assetDir + "/scenes", ec))
        if (f.path().extension() == ".tmj") names.insert(f.path().stem().string());
    std::string out;
    for (auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// Without a per-user folder (no HOME) the game is played without keeping
// progress: a private folder that goes at the end of the run.
std::string throwawayDataDir() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/three-isles-XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable, null-terminated copy. An empty
    // result tells openSession that no folder could be made.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    return mkdtemp(buf.data()) ? std::string(buf.data()) : std::string();
}

}  // namespace

int openSession(Session& s) {
    Options& o = s.options;
    if (o.input) {
        try {
            s.script = InputScript::load(*o.input);
        } catch (const std::exception& e) {
            std::cerr << "three-isles: " << e.what() << '\n';
            return kUsage;
        }
        // Options given on the command line win; the script only fills in a scene or seed left
        // unset. This comes before the scene check below, so a name from the script is checked
        // too.
        if (!o.scene && s.script->scene) o.scene = s.script->scene;
        if (!o.seed && s.script->seed) o.seed = s.script->seed;
    }
    // The engine is built from this registry, so the registry is made first and the behaviours are
    // registered before any scene loads.
    s.registry = std::make_unique<engine::Registry>();
    game::registerBehaviours(*s.registry);
    engine::Engine::Options eo;
    eo.assetDir = findAssetDir();
    std::error_code ec;
    if (!std::filesystem::is_directory(eo.assetDir + "/scenes", ec)) {
        std::cerr << "three-isles: error: no game assets in " << eo.assetDir
                  << " (no scenes/ folder there); THREE_ISLES_ASSET_DIR names the folder\n";
        return kLoadError;
    }
    if (o.scene && !std::filesystem::is_regular_file(eo.assetDir + "/scenes/" + *o.scene + ".tmj", ec)) {
        std::cerr << "three-isles: unknown scene \"" << *o.scene << "\"; the scenes are: " << sceneNames(eo.assetDir) << '\n';
        return kUsage;
    }
    try {
        eo.dataDir = engine::Storage::resolveDataDir(o.dataDir);
    } catch (const std::exception& e) {
        // A folder named by option or by a non-empty variable must work, or the run ends. Only
        // when none was named is a throwaway folder tried, and the short circuit avoids making one
        // needlessly.
        bool asked = !o.dataDir.empty() || (std::getenv("THREE_ISLES_DATA_DIR") && *std::getenv("THREE_ISLES_DATA_DIR"));
        if (asked || (s.tempDataDir = throwawayDataDir()).empty()) {
            std::cerr << "three-isles: error: " << e.what() << '\n';
            return kUsage;
        }
        std::cerr << "three-isles: warning: " << e.what() << "; playing without keeping progress or settings\n";
        eo.dataDir = s.tempDataDir;
    }
    // A second game on the folder would overwrite the first one's progress.
    std::string why;
    // Claimed before the engine exists, so a refused run has not yet opened anything in the
    // folder.
    switch (engine::platform::claimDataFolder(eo.dataDir, &why)) {
        case engine::platform::FolderClaim::Ours: break;
        case engine::platform::FolderClaim::InUse:
            std::cerr << "three-isles: error: " << why << "; one game at a time\n";
            return kUsage;
        case engine::platform::FolderClaim::Unchecked:
            std::cerr << "three-isles: warning: " << why << "; a second game on this folder would not be stopped\n";
            break;
    }
    // Without a seed the run uses 1, the same value the windowed recorder notes in its script.
    eo.seed = o.seed.value_or(1);
    eo.headless = o.headless;
    s.engine = std::make_unique<engine::Engine>(*s.registry, eo);
    if (o.mute) {
        s.engine->setMasterVolume(0);
        s.engine->setStartMuted(true);
    }
    if (o.log && !s.engine->log().openSink(*o.log)) {
        std::cerr << "three-isles: error: cannot write the log " << *o.log << '\n';
        return kUsage;
    }
    if (o.trace) {
        s.trace = std::make_unique<std::ofstream>(*o.trace);
        if (!*s.trace) {
            std::cerr << "three-isles: error: cannot write the trace " << *o.trace << '\n';
            return kUsage;
        }
    }
    game::boot(*s.engine);
    std::string first = o.scene.value_or(game::kFirstScene);
    if (!s.engine->loadSceneNow(first, &s.loadError)) return kLoadError;
    // The player comes last because its constructor reads the current scene and the load count;
    // this first load must not look like one that happened during play.
    if (s.script) s.player = std::make_unique<ScriptPlayer>(*s.script, *s.engine);
    return kOk;
}

int runHeadless(Session& s) {
    engine::Engine& e = *s.engine;
    // With a limit of 3, frames 0, 1 and 2 run; without one the loop ends only on a failure, a
    // mismatch or a quit request.
    for (int64_t f = 0; !s.options.frames || f < *s.options.frames; ++f) {
        if (s.player) s.player->beforeFrame();
        e.frame();
        // Traced before the checks, so a frame that ends the run still has its row.
        s.writeTrace(f);
        if (!e.loadFailed().empty()) return kLoadError;
        if (!s.followScript()) return kScriptMismatch;
        for (auto& shot : s.options.screenshots)
            if (shot.frame == f) {
                std::string err;
                if (!writeScreenshot(e, shot.file, &err)) {
                    std::cerr << "three-isles: error: " << err << '\n';
                    // A failed screenshot does not stop the run; it only changes the exit code at
                    // the end.
                    s.writeFailed = true;
                }
            }
        // Tested after the screenshots, so one asked for on the quitting frame is still taken.
        if (e.quitRequested()) break;
    }
    e.flush();
    if (s.player)
        if (auto left = s.player->unplayed()) std::cerr << "three-isles: warning: " << *left << '\n';
    return s.writeFailed ? kWriteFailed : kOk;
}

int runMain(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "save") return runSaveCommand({args.begin() + 1, args.end()}, std::cout, std::cerr);
    if (!args.empty() && args[0] == "check") return runCheck({args.begin() + 1, args.end()}, std::cout, std::cerr);
    Session s;
    try {
        s.options = parseOptions(args);
    } catch (const std::invalid_argument& e) {
        std::cerr << "three-isles: " << e.what() << '\n';
        return kUsage;
    }
    if (s.options.help) {
        std::cout << usageText();
        return kOk;
    }
    if (s.options.version) {
        std::cout << "three-isles " << TI_VERSION << '\n';
        return kOk;
    }
    if (int rc = openSession(s); rc != kOk) {
        // The message box is for a windowed run without a frame limit; a headless or limited run
        // would otherwise wait for someone to close it.
        if (rc == kLoadError && !s.options.headless && !s.options.frames) showLoadError(s.loadError);
        return rc;
    }
    return s.options.headless ? runHeadless(s) : runWindowed(s);
}

}  // namespace app
