#pragma once
// A run of the game: the engine made from the options, the first scene, the
// frames (headless or in a window), the input script, the trace and screenshots.
#include <iosfwd>
#include <memory>

#include "app/InputScript.h"
#include "app/Options.h"
#include "app/ScriptPlayer.h"
#include "engine/core/Engine.h"

namespace app {

enum ExitCode { kOk = 0, kWriteFailed = 1, kUsage = 2, kLoadError = 3, kScriptMismatch = 4 };

struct Session {
    Options options;
    std::unique_ptr<engine::Registry> registry;
    std::unique_ptr<engine::Engine> engine;
    std::optional<InputScript> script;
    std::unique_ptr<ScriptPlayer> player;  // plays `script` once the first scene is in
    std::unique_ptr<std::ofstream> trace;
    std::string loadError;  // why the first scene did not load
    bool writeFailed = false;  // a screenshot asked for could not be written
    std::string tempDataDir;   // the throwaway data folder of a run without one, removed at the end
    ~Session();

    // Writes the trace line of the frame just run.
    void writeTrace(int64_t frame);
    // Follows the script across the scene loads of the frame just run; false
    // (the message written) when the run must stop.
    bool followScript();
};

// Makes the engine, boots the game and loads the first scene. Returns an exit
// code other than kOk when that fails (the message is already written).
int openSession(Session& s);
int runHeadless(Session& s);
// In a window (Window.cpp).
int runWindowed(Session& s);
// Shows a load error to a player who started the game without a terminal (Window.cpp).
void showLoadError(const std::string& message);
// Writes what the engine shows now as a PNG (Screenshot.cpp).
bool writeScreenshot(engine::Engine& e, const std::string& file, std::string* error);

int runMain(int argc, char** argv);

}  // namespace app
