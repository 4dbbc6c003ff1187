#pragma once
// Reading what a headless run of the game left: files, trace lines, and a
// command's output.
#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "../engine/Fixture.h"

namespace e2e {

inline std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The value of "key" in one trace line (a flat JSON object): a number, a bool or a string.
inline std::optional<std::string> traceValue(const std::string& line, const std::string& key) {
    std::smatch m;
    if (!std::regex_search(line, m, std::regex("\"" + key + "\":(\"([^\"]*)\"|[-0-9.]+|true|false)"))) return std::nullopt;
    return m[2].matched ? m[2].str() : m[1].str();
}

// Runs a shell command; returns what it printed (stdout and stderr).
inline std::string run(const std::string& cmd, int* status) {
    std::string out = fixture::tempDir("e2e-cmd") + "/out.txt";
    *status = std::system((cmd + " > \"" + out + "\" 2>&1").c_str());
    return readAll(out);
}

}  // namespace e2e
