#include "app/InputScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/Input.h"

namespace app {

InputScript InputScript::parse(std::istream& in, const std::string& name) {
    InputScript s;
    std::string raw;
    for (int n = 1; std::getline(in, raw); ++n) {
        auto bad = [&](const std::string& why) { throw std::runtime_error(name + ":" + std::to_string(n) + ": " + why + ": " + raw); };
        if (raw.rfind("# three-isles input", 0) == 0) {
            std::istringstream h(raw.substr(19));
            std::string word;
            h >> word;
            if (word != "1") bad("unknown script version");
            while (h >> word) {
                if (word.rfind("scene=", 0) == 0) s.scene = word.substr(6);
                else if (word.rfind("seed=", 0) == 0) {
                    try {
                        s.seed = std::stoull(word.substr(5));
                    } catch (...) {
                        bad("bad seed");
                    }
                }
            }
            continue;
        }
        std::string line = raw.substr(0, raw.find('#'));
        std::istringstream ls(line);
        std::string frame, control, value, extra;
        if (!(ls >> frame)) continue;
        if (!(ls >> control >> value) || (ls >> extra)) bad("expected FRAME CONTROL VALUE");
        int64_t f;
        try {
            size_t used;
            f = std::stoll(frame, &used);
            if (used != frame.size() || f < 0) throw 0;
        } catch (...) {
            bad("bad frame number");
        }
        if (control == "Hor") {
            try {
                size_t used;
                float v = std::stof(value, &used);
                if (used != value.size() || v < -1 || v > 1) throw 0;
            } catch (...) {
                bad("Hor takes a number from -1 to 1");
            }
        } else if (control == "click") {
            // any HUD button name
        } else if (engine::Input::isKeyName(control) || engine::Input::isButtonName(control)) {
            if (value != "down" && value != "up") bad("expected down or up");
        } else {
            bad("unknown control \"" + control + "\"");
        }
        s.lines.push_back({f, control, value});
    }
    std::stable_sort(s.lines.begin(), s.lines.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
    return s;
}

InputScript InputScript::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open the input script");
    return parse(in, path);
}

void InputScript::apply(int64_t frame, engine::Input& input) const {
    auto it = std::lower_bound(lines.begin(), lines.end(), frame, [](const ScriptLine& l, int64_t f) { return l.frame < f; });
    for (; it != lines.end() && it->frame == frame; ++it) {
        if (it->control == "Hor") input.axisEvent("Hor", std::stof(it->value));
        else if (it->control == "click") input.click(it->value);
        else if (engine::Input::isKeyName(it->control)) input.keyEvent(it->control, it->value == "down");
        else input.buttonEvent(it->control, it->value == "down");
    }
}

}  // namespace app
