#include "Jitter.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace levelbot {

namespace {

// Keys and buttons that a player times in play; menu keys stay put.
bool timed(const std::string& control) {
    static const char* const kTimed[] = {"Space", "E", "Q", "Jump", "Fire", "Hit", "Up", "W", "X", "B"};
    return std::find(std::begin(kTimed), std::end(kTimed), control) != std::end(kTimed);
}

uint64_t splitmix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

int jitterOffset(uint64_t seed, uint64_t index, int spread) {
    if (spread <= 0) return 0;
    const uint64_t r = splitmix(splitmix(seed) ^ (index * 0xD1B54A32D192ED03ull));
    return static_cast<int>(r % static_cast<uint64_t>(2 * spread + 1)) - spread;
}

app::InputScript jittered(const app::InputScript& script, uint64_t seed, int spread) {
    if (!script.sections.empty()) throw std::runtime_error(script.file + ": a script with sections cannot be jittered");
    app::InputScript out = script;
    std::vector<app::ScriptLine>& lines = out.lines;
    uint64_t index = 0;
    int64_t lastTurn = -1;                   // the moved frame of the last Hor change
    std::map<std::string, int64_t> lastUp;   // per control: the moved frame of its last release
    std::map<std::string, size_t> open;      // per control: the line of a press not released yet
    std::map<std::string, int64_t> moved;    // per control: the moved frame of that press
    for (size_t i = 0; i < lines.size(); ++i) {
        app::ScriptLine& l = lines[i];
        if (l.control == "Hor") {
            l.frame = std::max({l.frame + jitterOffset(seed, index++, spread), lastTurn + 1, int64_t{0}});
            lastTurn = l.frame;
        } else if (timed(l.control) && l.value == "down") {
            auto up = lastUp.find(l.control);
            const int64_t from = l.frame;
            l.frame = std::max({l.frame + jitterOffset(seed, index++, spread), up == lastUp.end() ? 0 : up->second + 1, int64_t{0}});
            open[l.control] = i;
            moved[l.control] = l.frame - from;
        } else if (timed(l.control) && l.value == "up") {
            auto o = open.find(l.control);
            if (o != open.end()) {
                l.frame += moved[l.control];  // the release moves with its press
                open.erase(o);
            } else {
                l.frame = std::max(l.frame, lastUp.count(l.control) ? lastUp[l.control] + 1 : 0);
            }
            lastUp[l.control] = l.frame;
        }
    }
    std::stable_sort(lines.begin(), lines.end(), [](const app::ScriptLine& a, const app::ScriptLine& b) { return a.frame < b.frame; });
    return out;
}

}  // namespace levelbot
