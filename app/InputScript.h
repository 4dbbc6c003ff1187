#pragma once
// Input scripts: one change a line, "FRAME CONTROL VALUE"; '#' starts a comment.
// CONTROL is "Hor" with a number from -1 to 1, a key or button name with
// "down" or "up", or "click" with the name of a HUD button.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Input;
}

namespace app {

struct ScriptLine {
    int64_t frame;
    std::string control;
    std::string value;
};

struct InputScript {
    std::vector<ScriptLine> lines;  // sorted by frame, file order kept within a frame
    std::optional<std::string> scene;
    std::optional<uint64_t> seed;

    // Throws std::runtime_error naming the line on a bad line.
    static InputScript parse(std::istream& in, const std::string& name);
    static InputScript load(const std::string& path);
    // Queues the changes of `frame` into the input model.
    void apply(int64_t frame, engine::Input& input) const;
    int64_t lastFrame() const { return lines.empty() ? -1 : lines.back().frame; }
};

}  // namespace app
