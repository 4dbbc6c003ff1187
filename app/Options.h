#pragma once
// The command line of three-isles.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Screenshot {
    int64_t frame;
    std::string file;
};

struct Options {
    bool headless = false;
    std::optional<std::string> scene;
    std::optional<int64_t> frames;
    std::optional<std::string> input;
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::optional<std::string> trace;
    std::optional<std::string> log;  // where the game's debug lines go; "-" = standard output
    std::vector<Screenshot> screenshots;
    bool windowed = false;
    bool fullscreen = false;
    std::optional<std::string> record;
    bool mute = false;
    bool help = false;
    bool version = false;
};

// Throws std::invalid_argument with a message on a usage error.
Options parseOptions(const std::vector<std::string>& args);
const char* usageText();

}  // namespace app
