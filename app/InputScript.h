#pragma once
// Input scripts: one change a line, "FRAME CONTROL VALUE"; '#' starts a comment.
// CONTROL is "Hor" (the on-screen stick), "StickX" or "StickY" (the pad's stick)
// with a number from -1 to 1; a key ("Right"), pad button ("PadA") or on-screen
// button ("Jump") with "down" or "up"; "click" with the name of a HUD button;
// or "focus" with "lost" or "gained" (the window's). A line
// "scene NAME [seed=N] [reloads=N]" starts a section whose frames count from the first
// frame played in scene NAME, so scripts of single scenes compose.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

struct ScriptLine {
    int64_t frame;
    std::string control;
    std::string value;
};

struct ScriptSection {
    std::string scene;
    std::optional<uint64_t> seed;  // reseeds the random numbers when the section begins
    int reloads = 0;               // reloads of its scene it plays on through (deaths)
    int line = 0;                  // of the "scene" line, for messages
    std::vector<ScriptLine> lines;
    int64_t lastFrame() const { return lines.empty() ? -1 : lines.back().frame; }
};

struct InputScript {
    std::string file;
    std::vector<ScriptLine> lines;  // before the first section; sorted by frame, file order kept within a frame
    std::vector<ScriptSection> sections;
    std::optional<std::string> scene;
    std::optional<uint64_t> seed;

    // Throws std::runtime_error naming the line on a bad line.
    static InputScript parse(std::istream& in, const std::string& name);
    static InputScript load(const std::string& path);
    // Queues the changes of `frame` (of the lines before the first section) into the input model.
    void apply(int64_t frame, engine::Engine& e) const;
    static void apply(const std::vector<ScriptLine>& lines, int64_t frame, engine::Engine& e);
    int64_t lastFrame() const { return lines.empty() ? -1 : lines.back().frame; }
};

}  // namespace app
