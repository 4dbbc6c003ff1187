/*
 * Turns the text file beside a finishing script into a map of whole numbers, read in full when it
 * is loaded and looked up by key afterwards.
 */
#include "Allowances.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <stdexcept>

namespace levelbot {

std::string Allowances::pathFor(const std::string& scriptPath) {
    return std::filesystem::path(scriptPath).replace_extension(".fair").string();
}

Allowances Allowances::besideScript(const std::string& scriptPath) {
    Allowances a;
    a.file = pathFor(scriptPath);
    std::ifstream in(a.file);
    if (!in) throw std::runtime_error(a.file + ": missing (the level's fairness floors and allowances)");
    static const std::regex kLine(R"(^\s*([A-Za-z][A-Za-z0-9_]*)\s*=\s*(-?[0-9]+)\s*$)");
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        ++n;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::smatch m;
        // The '#' part is already cut, so "jitter = 8 # floor" passes, while "jitter = 8.5" throws
        // with its line number.
        if (!std::regex_match(line, m, kLine)) throw std::runtime_error(a.file + ":" + std::to_string(n) + ": expected \"key = number\"");
        // A key given twice keeps its later value.
        a.values[m[1]] = std::stoi(m[2]);
    }
    return a;
}

std::optional<int> Allowances::get(const std::string& key) const {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

}  // namespace levelbot
