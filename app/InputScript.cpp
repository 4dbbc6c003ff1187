/*
 * Reads input scripts from text and plays them into the engine. parse checks each line as it reads
 * it and files it under the lines before the first section or under the latest "scene" section,
 * then sorts each list by frame. apply is called with a frame number, finds that frame's lines by
 * binary search and turns them into device, touch, click or focus changes. It relies on what parse
 * guarantees: sorted lines and values already checked.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/core/Engine.h"

namespace app {

namespace {
// A number from -1 to 1. One too small for a float is 0 or nearly (stof
// refuses it as out of range); nan and infinities are refused.
std::optional<float> axisValue(const std::string& s) {
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    // The whole text must be used up, so "0.5x" is refused. The empty text needs its own test,
    // because there the end pointer equals the end of the string. The range is written as a
    // negated "inside" test so that nan, which fails every comparison, is refused too.
    if (s.empty() || end != s.c_str() + s.size() || !(v >= -1 && v <= 1)) return std::nullopt;
    return v;
}

// A refused line as the message shows it: a long one cut short.
std::string shownLine(const std::string& raw) {
    constexpr std::size_t kShown = 80;
    if (raw.size() <= kShown) return raw;
    return raw.substr(0, kShown) + "... (" + std::to_string(raw.size()) + " characters)";
}
}  // namespace

InputScript InputScript::parse(std::istream& in, const std::string& name) {
    InputScript s;
    s.file = name;
    // Points at the list that receives the next lines; each "scene" line moves it on to its own
    // section.
    std::vector<ScriptLine>* into = &s.lines;
    std::string raw;
    for (int n = 1; std::getline(in, raw); ++n) {
        // Does not return: it throws with file name, line number, reason and the line itself.
        auto bad = [&](const std::string& why) { throw std::runtime_error(name + ":" + std::to_string(n) + ": " + why + ": " + shownLine(raw)); };
        // The header is a comment to the rest of the format, so it has to be recognised before '#'
        // cuts the line. Words in it other than scene= and seed= are passed over.
        if (raw.rfind("# three-isles input", 0) == 0) {
            std::istringstream h(raw.substr(19));
            std::string word;
            h >> word;
            if (word != "1") bad("unknown script version");
            while (h >> word) {
                if (word.rfind("scene=", 0) == 0) s.scene = word.substr(6);
                else if (word.rfind("seed=", 0) == 0) {
                    // Digits only, as --seed takes: stoull would wrap "-1" round.
                    std::string digits = word.substr(5);
                    try {
                        // stoull's own exceptions and this throw end in the same catch, so a seed
                        // too large for 64 bits is also a "bad seed".
                        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) throw 0;
                        s.seed = std::stoull(digits);
                    } catch (...) {
                        bad("bad seed");
                    }
                }
            }
            continue;
        }
        // Without a '#', find gives npos and substr keeps the whole line.
        std::string line = raw.substr(0, raw.find('#'));
        std::istringstream ls(line);
        std::string frame, control, value, extra;
        // Blank lines and lines with only a comment have no first word and are skipped, but still
        // count in the line numbers.
        if (!(ls >> frame)) continue;
        if (frame == "scene") {
            ScriptSection sec;
            sec.line = n;
            std::string word;
            if (!(ls >> sec.scene)) bad("a section needs a scene name");
            auto count = [&](const std::string& v, const char* what) -> uint64_t {
                try {
                    size_t used;
                    uint64_t n = std::stoull(v, &used);
                    // stoull stops at the first character that is no digit and accepts a minus
                    // sign, so "5x" and "-1" have to be refused here.
                    if (used != v.size() || v[0] == '-') throw 0;
                    return n;
                } catch (...) {
                }
                bad(what);
                return 0;  // not reached: bad() throws
            };
            while (ls >> word) {
                if (word.rfind("seed=", 0) == 0) sec.seed = count(word.substr(5), "bad seed");
                else if (word.rfind("reloads=", 0) == 0) sec.reloads = static_cast<int>(std::min<uint64_t>(count(word.substr(8), "bad reloads"), 1000000));
                else bad("expected scene NAME [seed=N] [reloads=N]");
            }
            s.sections.push_back(std::move(sec));
            // push_back may move the sections in memory, so the pointer is taken again after each
            // one.
            into = &s.sections.back().lines;
            continue;
        }
        // Exactly three words are wanted; a fourth is refused rather than ignored.
        if (!(ls >> control >> value) || (ls >> extra)) bad("expected FRAME CONTROL VALUE");
        int64_t f;
        try {
            size_t used;
            f = std::stoll(frame, &used);
            if (used != frame.size() || f < 0) throw 0;
        } catch (...) {
            bad("bad frame number");
        }
        if (control == "Hor" || control == "StickX" || control == "StickY") {
            try {
                // The value is stored as text and read again in apply, which dereferences
                // axisValue's result without a test. This check is what allows that.
                if (!axisValue(value)) throw 0;
            } catch (...) {
                bad(control + " takes a number from -1 to 1");
            }
        } else if (control == "click") {
            // any HUD button name
        } else if (control == "focus") {
            if (value != "lost" && value != "gained") bad("expected focus lost or focus gained");
        } else if (engine::Devices::isKey(control) || engine::Devices::isPadButton(control) || engine::Input::isButtonName(control)) {
            if (value != "down" && value != "up") bad("expected down or up");
        } else {
            bad("unknown control \"" + control + "\"");
        }
        into->push_back({f, control, value});
    }
    auto byFrame = [](auto& a, auto& b) { return a.frame < b.frame; };
    // Lines may stand in any order in the file, but apply searches by frame. The stable sort keeps
    // "5 Jump down" before "5 Jump up" when they were written so.
    std::stable_sort(s.lines.begin(), s.lines.end(), byFrame);
    for (auto& sec : s.sections) std::stable_sort(sec.lines.begin(), sec.lines.end(), byFrame);
    return s;
}

InputScript InputScript::load(const std::string& path) {
    std::error_code ec;
    // Tested first because on some platforms opening a folder succeeds and would then read as an
    // empty script.
    if (std::filesystem::is_directory(path, ec)) throw std::runtime_error(path + ": is a folder, not an input script");
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open the input script");
    return parse(in, path);
}

void InputScript::apply(int64_t frame, engine::Engine& e) const { apply(lines, frame, e); }

// Keys and pad buttons act as on the keyboard and the pad; Hor, the on-screen
// buttons and clicks as a finger does.
void InputScript::apply(const std::vector<ScriptLine>& lines, int64_t frame, engine::Engine& e) {
    engine::Input& input = e.input();
    engine::Devices& dev = e.devices();
    auto touch = [&] { input.setDevice(engine::Input::Device::Touch); };
    // What a script plays is not the window's own input (a recording notes the script's lines itself).
    auto told = std::exchange(dev.onChange, nullptr);
    // Only lines of exactly this frame are played, so a frame number the caller skips loses its
    // lines.
    auto it = std::lower_bound(lines.begin(), lines.end(), frame, [](const ScriptLine& l, int64_t f) { return l.frame < f; });
    for (; it != lines.end() && it->frame == frame; ++it) {
        const std::string& c = it->control;
        bool down = it->value == "down";
        if (c == "Hor") touch(), dev.touchHor(*axisValue(it->value));
        else if (c == "StickX") dev.stick(*axisValue(it->value), dev.stickY());
        else if (c == "StickY") dev.stick(dev.stickX(), *axisValue(it->value));
        else if (c == "click") touch(), input.click(it->value);
        else if (c == "focus") it->value == "lost" ? e.focusLost() : e.focusGained();
        else if (engine::Devices::isKey(c)) dev.key(c, down);
        else if (engine::Devices::isPadButton(c)) dev.padButton(c, down);
        else {
            // Only a press switches the input device to touch; a release leaves the device as it
            // is.
            if (down) touch();
            dev.hold(c, "script", down);
        }
    }
    dev.onChange = std::move(told);
}

}  // namespace app
