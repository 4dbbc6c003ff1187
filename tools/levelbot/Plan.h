#pragma once
// A plan: how the finishing-script bot plays a level. One step a line,
// "CONDITIONS: ACTIONS"; steps fire in order, one a frame, each once its
// conditions hold. A step that begins with "always" is a rule instead: it
// fires whenever its conditions hold (at most every 10 frames), beside the
// steps. See docs/levels.md.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace levelbot {

struct Condition {
    enum Kind { Start, Frame, After, X, Y, Diamonds, Landed, Ahead, Behind } kind = Start;
    bool atLeast = true;  // >= (else <=) for X, Y, Diamonds
    double value = 0;
};

struct Action {
    std::string control;  // "Hor", a key or button name, "click"
    std::string value;    // a number for Hor, "down"/"up", a button name for click
    int holdFrames = 0;   // > 0: released after this many frames
};

struct Step {
    int line = 0;
    std::string text;
    bool always = false;
    std::vector<Condition> when;
    std::vector<Action> actions;
};

// What a step's conditions look at.
struct State {
    int frame = 0, lastFired = 0, diamonds = 0;
    double x = 0, y = 0;
    bool landed = false;  // the hero's height did not change in the last frame
    // How far the nearest harmful thing (tag "Enemy", "Rock" or "Spike", within 1.5 units of the
    // hero's height) is ahead (+x) of the hero and behind it; 1e9 when none.
    double ahead = 1e9, behind = 1e9;
};

struct Plan {
    std::string scene;
    uint64_t seed = 1;
    int frames = 6000;     // the most frames to play
    int expectDeaths = 0;  // deaths the finishing script is allowed
    // What the plan shows (header "kind="): "finish" the level; "recovery":
    // finish it after reaching the gate with fewer than three diamonds (one
    // passed by, then fetched); "chase": the rolling rocks start; "skip": a
    // way round the rocks' work fails, the hero never past x `past` (header
    // "past=X") while they are still at rest.
    std::string kind = "finish";
    std::optional<double> past;
    // Header "known=fails": a fault of the level not mended yet; the test
    // then wants the plan to fail, and says so once it passes.
    bool knownToFail = false;
    std::vector<Step> steps;

    // Throws std::runtime_error naming the file and line.
    static Plan parse(std::istream& in, const std::string& name);
    static Plan load(const std::string& path);
};

bool holds(const Step& step, const State& s);

}  // namespace levelbot
