#pragma once
// Debug log lines. The game's lines go to standard output exactly as written;
// the engine's own warnings and errors go to standard error with a prefix.
#include <functional>
#include <iosfwd>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Log {
public:
    Log();
    // A game line ("ee", "the ad is closed").
    void line(const std::string& text);
    void warning(const std::string& text);
    void warnOnce(const std::string& text);
    void error(const std::string& text);

    // Tests read what was written.
    std::vector<std::string> lines;
    std::vector<std::string> warnings;
    bool echo = true;  // also print to stdout / stderr

private:
    std::set<std::string> warned_;
};

}  // namespace engine
