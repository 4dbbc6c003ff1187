/*
 * Parses plan text into header fields and an ordered list of steps, and tells for a given frame
 * whether a step's conditions hold. A step line is split at its first colon: words on the left
 * become conditions, words on the right actions. The helpers throw std::invalid_argument without
 * knowing where they are, and the parse loop adds the name, line number and raw text.
 */
#include "Plan.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/input/Input.h"

namespace levelbot {

namespace {

// The whole word must be a number: for "3x" stod stops after one of two characters, so it is
// refused. Words that stod throws on, too large ones included, end in the same message.
double number(const std::string& s, const std::string& what) {
    size_t used = 0;
    double v = 0;
    try {
        v = std::stod(s, &used);
    } catch (...) {
        used = 0;
    }
    if (used == 0 || used != s.size()) throw std::invalid_argument(what + " needs a number, not \"" + s + "\"");
    return v;
}

// Reads a condition that is a single word, so "x>=12.5" must have no spaces inside. "start"
// returns the default condition, which holds in every frame; "frame" and "after" take a second
// word and are read in Plan::parse.
Condition condition(const std::string& w) {
    Condition c;
    if (w == "start") return c;
    if (w == "landed") {
        c.kind = Condition::Landed;
        return c;
    }
    for (auto [name, kind] : {std::pair{"x", Condition::X}, {"y", Condition::Y}, {"diamonds", Condition::Diamonds},
                              {"ahead", Condition::Ahead}, {"behind", Condition::Behind}}) {
        std::string n = name;
        for (auto [op, atLeast] : {std::pair{">=", true}, {"<=", false}})
            if (w.rfind(n + op, 0) == 0) {
                c.kind = kind;
                c.atLeast = atLeast;
                // The operator is two characters long, so for "x>=12.5" the number starts at index
                // 3.
                c.value = number(w.substr(n.size() + 2), n + op);
                return c;
            }
    }
    throw std::invalid_argument("unknown condition \"" + w + "\" (start, landed, frame N, after N, x>=V, x<=V, y>=V, y<=V, diamonds>=N, ahead<=D, behind<=D)");
}

// All the words are gathered first because some actions look at the word after them; the helpers
// below take the loop's index by reference and move it past what they use.
void actions(std::istringstream& in, Step& step) {
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    auto count = [&](size_t& i, int fallback) {
        // Only a word that starts with a digit is taken as the count. "jump 5 right" holds for 5
        // frames, while "jump right" uses the fallback and leaves "right" to the loop as the next
        // action.
        if (i + 1 < words.size() && std::isdigit(static_cast<unsigned char>(words[i + 1][0]))) {
            ++i;
            return static_cast<int>(number(words[i], words[i - 1]));
        }
        return fallback;
    };
    auto name = [&](size_t& i) {
        if (i + 1 >= words.size()) throw std::invalid_argument(words[i] + " needs a key or button name");
        const std::string& n = words[++i];
        // Checked while parsing, so a misspelt key stops the plan before it is played.
        if (!engine::Input::isKeyName(n) && !engine::Input::isButtonName(n)) throw std::invalid_argument("unknown key or button \"" + n + "\"");
        return n;
    };
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "right") step.actions.push_back({"Hor", "1"});
        else if (w == "left") step.actions.push_back({"Hor", "-1"});
        else if (w == "stop") step.actions.push_back({"Hor", "0"});
        else if (w == "hor") {
            if (i + 1 >= words.size()) throw std::invalid_argument("hor needs a number from -1 to 1");
            double v = number(words[++i], "hor");
            if (v < -1 || v > 1) throw std::invalid_argument("hor needs a number from -1 to 1");
            // The word is kept as the plan spells it; the parsed number serves only the range
            // check.
            step.actions.push_back({"Hor", words[i]});
        } else if (w == "jump") {
            // A holdFrames of 0 means no automatic release, so "jump 0" is raised to 1 frame.
            step.actions.push_back({"Space", "down", std::max(1, count(i, 2))});
        } else if (w == "press") {
            std::string n = name(i);
            step.actions.push_back({n, "down", std::max(1, count(i, 2))});
        } else if (w == "hold") {
            // holdFrames stays 0 here, so the control is held until a "release" names it.
            step.actions.push_back({name(i), "down"});
        } else if (w == "release") {
            step.actions.push_back({name(i), "up"});
        } else if (w == "click") {
            if (i + 1 >= words.size()) throw std::invalid_argument("click needs a HUD button name");
            step.actions.push_back({"click", words[++i]});
        } else if (w != "wait") {
            throw std::invalid_argument("unknown action \"" + w + "\" (right, left, stop, hor V, jump [N], press NAME [N], hold NAME, release NAME, click NAME, wait)");
        }
    }
}

}  // namespace

Plan Plan::parse(std::istream& in, const std::string& name) {
    Plan p;
    std::string raw;
    for (int n = 1; std::getline(in, raw); ++n) {
        try {
            // Tested before comments are cut, because the header itself starts with '#'.
            if (raw.rfind("# three-isles plan", 0) == 0) {
                // 18 is the length of "# three-isles plan"; what is left starts with the version.
                std::istringstream h(raw.substr(18));
                std::string w;
                h >> w;
                if (w != "1") throw std::invalid_argument("unknown plan version");
                while (h >> w) {
                    if (w.rfind("scene=", 0) == 0) p.scene = w.substr(6);
                    else if (w.rfind("seed=", 0) == 0) p.seed = static_cast<uint64_t>(number(w.substr(5), "seed"));
                    else if (w.rfind("frames=", 0) == 0) p.frames = static_cast<int>(number(w.substr(7), "frames"));
                    else if (w.rfind("deaths=", 0) == 0) p.expectDeaths = static_cast<int>(number(w.substr(7), "deaths"));
                    else if (w == "kind=finish" || w == "kind=recovery" || w == "kind=chase" || w == "kind=skip") p.kind = w.substr(5);
                    else if (w.rfind("past=", 0) == 0) p.past = number(w.substr(5), "past");
                    else if (w == "known=fails") p.knownToFail = true;
                    else throw std::invalid_argument("unknown header word \"" + w + "\"");
                }
                continue;
            }
            // Without a '#', find gives npos and substr keeps the whole line.
            std::string line = raw.substr(0, raw.find('#'));
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            size_t colon = line.find(':');
            if (colon == std::string::npos) throw std::invalid_argument("expected CONDITIONS: ACTIONS");
            Step s;
            s.line = n;
            // Kept, trimmed at both ends, for the report and for the comments in the recorded
            // script.
            s.text = line.substr(line.find_first_not_of(" \t"));
            while (!s.text.empty() && (s.text.back() == ' ' || s.text.back() == '\r')) s.text.pop_back();
            std::istringstream when(line.substr(0, colon));
            for (std::string w; when >> w;) {
                // Taken as the rule mark only as the first word; later in the line it goes to
                // condition(), which refuses it.
                if (w == "always" && s.when.empty() && !s.always) {
                    s.always = true;
                } else if (w == "frame" || w == "after") {
                    std::string v;
                    if (!(when >> v)) throw std::invalid_argument(w + " needs a frame count");
                    Condition c;
                    c.kind = w == "frame" ? Condition::Frame : Condition::After;
                    c.value = number(v, w);
                    s.when.push_back(c);
                } else {
                    s.when.push_back(condition(w));
                }
            }
            // A bare "always:" is refused here too, as the mark is not a condition.
            if (s.when.empty()) throw std::invalid_argument("a step needs a condition (start when at once)");
            std::istringstream acts(line.substr(colon + 1));
            actions(acts, s);
            p.steps.push_back(std::move(s));
        } catch (const std::invalid_argument& e) {
            throw std::runtime_error(name + ":" + std::to_string(n) + ": " + e.what() + ": " + raw);
        }
    }
    if (p.scene.empty()) throw std::runtime_error(name + ": no \"# three-isles plan 1 scene=NAME\" header");
    // The bot reads `past` without a test when it judges a skip plan, so the plan must not get
    // through without it.
    if (p.kind == "skip" && !p.past) throw std::runtime_error(name + ": kind=skip needs past=X in its header");
    return p;
}

Plan Plan::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot open the plan");
    return parse(in, path);
}

// All conditions must hold together; the first that fails settles the answer.
bool holds(const Step& step, const State& s) {
    for (const Condition& c : step.when) {
        auto cmp = [&](double v) { return c.atLeast ? v >= c.value : v <= c.value; };
        bool ok = true;
        switch (c.kind) {
            case Condition::Start: break;
            case Condition::Frame: ok = s.frame >= c.value; break;
            // Counted from the last ordinary step that fired: after one in frame 100, "after 30"
            // holds from frame 130. Before the first step, lastFired is 0, so the count runs from
            // the start.
            case Condition::After: ok = s.frame - s.lastFired >= c.value; break;
            case Condition::X: ok = cmp(s.x); break;
            case Condition::Y: ok = cmp(s.y); break;
            case Condition::Diamonds: ok = cmp(s.diamonds); break;
            case Condition::Landed: ok = s.landed; break;
            // With nothing harmful near, the distance is 1e9, so "ahead<=3" fails and "ahead>=3"
            // holds.
            case Condition::Ahead: ok = cmp(s.ahead); break;
            case Condition::Behind: ok = cmp(s.behind); break;
        }
        if (!ok) return false;
    }
    return true;
}

}  // namespace levelbot
