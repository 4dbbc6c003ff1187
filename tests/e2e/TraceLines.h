#pragma once
// Reading what a headless run of the game left: files and trace lines; and
// running it.
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "../Shell.h"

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

// Runs a shell command; returns what it printed, its exit status in *status.
inline std::string run(const std::string& cmd, int* status) {
    ShellResult r = shell(cmd);
    *status = r.status;
    return r.out;
}

}  // namespace e2e
