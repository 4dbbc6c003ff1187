#pragma once
// What a level is allowed in the fairness checks, kept beside its finishing
// script (tests/e2e/levels/Level2.input -> Level2.fair) so that each level's
// owner raises its floors and lowers its allowances alone. One "key = N" a
// line; '#' starts a comment. See docs/levels.md "Fairness checks".
#include <map>
#include <optional>
#include <string>

namespace levelbot {

struct Allowances {
    std::string file;
    std::map<std::string, int> values;

    // The file beside `scriptPath` (same name, ".fair"); throws std::runtime_error
    // naming the file and line when it is missing or has a bad line.
    static Allowances besideScript(const std::string& scriptPath);
    static std::string pathFor(const std::string& scriptPath);
    std::optional<int> get(const std::string& key) const;
};

}  // namespace levelbot
