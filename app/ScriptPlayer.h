#pragma once
// Plays an input script against a running engine, section by section: each
// section begins when its scene loads, and a load the script did not expect
// stops the run rather than playing on blind.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/InputScript.h"

namespace engine {
class Engine;
}

namespace app {

class ScriptPlayer {
public:
    // `e` has loaded its first scene already.
    ScriptPlayer(const InputScript& script, engine::Engine& e);

    // Queues the changes due in the frame about to run; returns them (for the recorder).
    std::vector<const ScriptLine*> beforeFrame();
    // After the frame: follows a scene load. A message when the load does not
    // match the script; the run must then stop.
    std::optional<std::string> afterFrame();
    // The sections that never began, for a warning at the end of a run.
    std::optional<std::string> unplayed() const;

private:
    const std::vector<ScriptLine>& current() const;
    void begin(size_t section);

    const InputScript& script_;
    engine::Engine& e_;
    int section_ = -1;   // -1: the lines before the first section
    int64_t frame_ = 0;  // of the current section
    int64_t loads_ = 0;
    int64_t runFrame_ = 0;
    int reloadsLeft_ = 0;
};

}  // namespace app
