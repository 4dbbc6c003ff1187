// Plays a level headless from a plan (tools/levelbot/Plan.h) and writes the
// frame-keyed input script that replays the same run, with a report of it.
//
//   levelbot PLAN [-o SCRIPT] [--every N]
//   levelbot --jitter SCRIPT [--seeds N] [--first-seed S] [--spread F] [--write SEED FILE]
//   levelbot --view SCRIPT
//
// --every N prints the hero's position every N frames (to see where a plan
// goes wrong).
// --jitter replays a finishing script with its presses moved (JitterCommand.cpp);
// --view says what the player does not see of its run (ViewCommand.cpp).
// Exit status 0 when the level was finished ("Menu" reached) with no more
// deaths than the plan allows, 1 when not, 2 on a bad plan or command line.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "Plan.h"
#include "app/AssetDir.h"
#include "app/InputScript.h"
#include "app/LevelWatch.h"
#include "enemies/Rock.h"
#include "engine/core/Registry.h"
#include "game/Game.h"

namespace fs = std::filesystem;

namespace {

// What hurts the hero at a touch or a hit.
std::vector<engine::Object*> harmful(engine::Engine& e) {
    // The list is built anew at each call, so no pointer is kept over a frame in which objects may
    // go.
    std::vector<engine::Object*> out;
    for (const char* tag : {"Enemy", "Rock", "Spike"})
        for (engine::Object* o : e.findAllWithTag(tag)) out.push_back(o);
    return out;
}

// Sends each input two ways: as text for the script file, and into `now`, which is applied in the
// same frame. The written script and the run it came from therefore hold the same inputs.
struct Recorded {
    std::ostringstream lines;
    void add(int frame, const std::string& control, const std::string& value, app::InputScript& now) {
        lines << frame << ' ' << control << ' ' << value << '\n';
        now.lines.push_back({frame, control, value});
    }
};

int usage() {
    std::cerr << "usage: levelbot PLAN [-o SCRIPT] [--every N]\n";
    return 2;
}

}  // namespace

namespace levelbot {
// Defined in JitterCommand.cpp and ViewCommand.cpp; each takes the whole command line and returns
// the exit status.
int jitterCommand(int argc, char** argv);
int viewCommand(int argc, char** argv);
}

// Hands over to the two subcommands, or else plays the plan: each frame reads the state left by
// the frame before, picks at most one step, applies its input and steps the engine. The run is
// then judged by the plan's kind, reported and, with -o, written out.
int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--jitter") return levelbot::jitterCommand(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "--view") return levelbot::viewCommand(argc, argv);
    std::string planPath, outPath;
    int every = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "-o" && i + 1 < argc) outPath = argv[++i];
        else if (a == "--every" && i + 1 < argc) every = std::max(1, std::atoi(argv[++i]));
        else if (planPath.empty() && a[0] != '-') planPath = a;
        else return usage();
    }
    if (planPath.empty()) return usage();
    levelbot::Plan plan;
    try {
        plan = levelbot::Plan::load(planPath);
    } catch (const std::exception& e) {
        std::cerr << "levelbot: " << e.what() << '\n';
        return 2;
    }

    // An array rather than a pointer to a literal, because mkdtemp writes the folder's name into
    // it.
    char tmpl[] = "/tmp/levelbot-XXXXXX";
    if (!mkdtemp(tmpl)) {
        std::cerr << "levelbot: cannot make a data folder\n";
        return 2;
    }
    const std::string dataDir = tmpl;
    int rc = 1;
    {
        // The engine and its watchers live in this inner block, so they are gone before the data
        // folder is removed below.
        engine::Registry reg;
        game::registerBehaviours(reg);
        engine::Engine e(reg, {app::findAssetDir(), dataDir, plan.seed, true});
        e.log().echo = false;
        game::boot(e);
        std::string err;
        if (!e.loadSceneNow(plan.scene, &err)) {
            std::cerr << "levelbot: " << err << '\n';
            fs::remove_all(dataDir);
            return 2;
        }
        app::LevelWatch watch(e);
        engine::Object* gateObject = e.find("Gate");
        // Without a gate the 1e9 is out of the hero's reach, atGate stays -1 and a recovery plan
        // cannot pass.
        const double gateX = gateObject ? gateObject->position().x : 1e9;
        int atGate = -1, diamondsAtGate = 0, rolling = -1;
        double furthestAtRest = -1e9;  // the hero's furthest x before the rocks roll
        Recorded rec;
        // A multimap, since several controls can be due for release in the same frame.
        std::multimap<int, std::string> releases;  // frame -> control
        levelbot::State st;
        size_t next = 0;
        // Far enough in the past for a rule to fire in frame 0 despite the 10-frame gap.
        std::vector<int> ruleFired(plan.steps.size(), -1000);
        std::ostringstream fired;
        int f = 0;
        for (; f < plan.frames && !watch.run().finished(); ++f) {
            app::InputScript now;
            st.frame = f;
            st.x = watch.run().heroX;
            // Must come before st.y is overwritten, as it compares the new height with that of the
            // frame before. Frame 0 has none to compare with.
            st.landed = f > 0 && std::abs(watch.run().heroY - st.y) < 1e-4;
            st.y = watch.run().heroY;
            st.ahead = st.behind = 1e9;
            for (engine::Object* o : harmful(e)) {
                engine::Vec3 p = o->position();
                if (std::abs(p.y - st.y) > 1.5) continue;
                // With the hero at x 10, a rock at 13 and a spike at 8 give ahead 3 and behind 2.
                // Something at the hero's own x counts as ahead.
                if (p.x >= st.x) st.ahead = std::min(st.ahead, p.x - st.x);
                else st.behind = std::min(st.behind, st.x - p.x);
            }
            st.diamonds = watch.run().diamonds;
            // Releases go in before new presses, so a key that comes up in this frame can go down
            // again in it. A 2-frame jump fired in frame 100 is released in frame 102.
            for (auto it = releases.begin(); it != releases.end() && it->first <= f;) {
                rec.add(f, it->second, "up", now);
                it = releases.erase(it);
            }
            const levelbot::Step* firing = nullptr;
            // Rules are tried first, in plan order, and the first that may fire takes the frame.
            for (size_t i = 0; i < plan.steps.size() && !firing; ++i) {
                const levelbot::Step& r = plan.steps[i];
                if (r.always && f - ruleFired[i] >= 10 && levelbot::holds(r, st)) {
                    firing = &r;
                    ruleFired[i] = f;
                }
            }
            while (next < plan.steps.size() && plan.steps[next].always) ++next;
            // An ordinary step gets its turn only when no rule fired. `next` moves on only as the
            // step fires, so a step whose conditions never hold blocks those after it.
            if (!firing && next < plan.steps.size() && levelbot::holds(plan.steps[next], st)) firing = &plan.steps[next++];
            if (firing) {
                const levelbot::Step& s = *firing;
                // Written as a '#' line, so the script shows which step each group of inputs came
                // from.
                rec.lines << "# " << s.text << '\n';
                for (const levelbot::Action& a : s.actions) {
                    rec.add(f, a.control, a.value, now);
                    if (a.holdFrames > 0) releases.emplace(f + a.holdFrames, a.control);
                }
                char buf[160];
                std::snprintf(buf, sizeof buf, "  line %3d  frame %5d  hero (%7.2f, %5.2f)  %s\n", s.line, f, st.x, st.y, s.text.c_str());
                fired << buf;
                // Rules leave lastFired alone; otherwise a repeating rule would keep pushing back
                // an "after N" condition.
                if (!s.always) st.lastFired = f;
            }
            // The order matters: input first, then the frame it acts on, then the watcher, whose
            // figures the next turn of the loop uses for its conditions.
            now.apply(f, e);
            e.frame();
            watch.afterFrame(f);
            // Only the first arrival counts, so diamonds fetched later do not change what a
            // recovery plan is judged by.
            if (atGate < 0 && watch.run().heroX >= gateX - 3) {  // before its closed wall
                atGate = f;
                diamondsAtGate = watch.run().diamonds;
            }
            if (rolling < 0 && Rock::Run) rolling = f;
            // The frame in which the rocks start is already left out, as `rolling` has just been
            // set.
            if (rolling < 0) furthestAtRest = std::max(furthestAtRest, watch.run().heroX);
            if (every && f % every == 0) {
                std::printf("frame %5d  hero (%7.2f, %5.2f) health %3.0f", f, watch.run().heroX, watch.run().heroY, watch.run().health);
                // What can hurt the hero near it, to time a jump.
                for (engine::Object* o : harmful(e)) {
                    engine::Vec3 p = o->position();
                    if (std::abs(p.x - watch.run().heroX) < 8) std::printf("  %s (%.2f, %.2f)", o->name.c_str(), p.x, p.y);
                }
                std::printf("\n");
            }
        }
        const app::LevelRun& r = watch.run();
        const bool alive = static_cast<int>(r.deaths.size()) <= plan.expectDeaths;
        bool ok = r.finished() && alive;
        if (plan.kind == "recovery") ok = ok && atGate >= 0 && diamondsAtGate < 3;
        // Chase and skip replace the result instead of adding to it, so finishing the level and
        // the number of deaths do not matter for them.
        if (plan.kind == "chase") ok = rolling >= 0;
        // With past=40, a furthest x of 38.5 passes and 40 itself does not. Plan::parse has made
        // sure that `past` is set.
        if (plan.kind == "skip") ok = furthestAtRest < *plan.past;
        rc = ok ? 0 : 1;

        // Times count 50 frames to the second, so 400 frames show as 8 s. The steps figure
        // includes the rules passed over, because `next` is an index into the whole list.
        std::cout << plan.scene << ": " << (r.finished() ? "finished" : "NOT finished") << " after " << r.frames << " frames ("
                  << r.frames / 50.0 << " s)\n"
                  << "  steps: " << next << " of " << plan.steps.size() << " passed\n"
                  << fired.str() << "  diamonds: " << r.diamonds << "\n  gate opened: "
                  << (r.gateOpened >= 0 ? "frame " + std::to_string(r.gateOpened) + " with " + std::to_string(r.diamondsAtGate) + " diamonds"
                                        : std::string("no"))
                  << "\n  \"CEnd\" reached: " << (r.levelEnd >= 0 ? "frame " + std::to_string(r.levelEnd) : std::string("no"))
                  << "\n  coins: " << r.coinsTaken << " taken of " << r.coinsInLevel << " in the level, " << r.coinsAdded << " added to the save\n"
                  << "  \"Menu\": " << (r.menu >= 0 ? "frame " + std::to_string(r.menu) : std::string("no")) << '\n'
                  << "  deaths: " << r.deaths.size() << " (allowed " << plan.expectDeaths << ")\n";
        for (auto& d : r.deaths) std::printf("    frame %d at (%.2f, %.2f)\n", d.frame, d.x, d.y);
        if (atGate >= 0) std::printf("  first at the gate: frame %d with %d diamonds\n", atGate, diamondsAtGate);
        std::printf("  rocks rolling: %s\n", rolling >= 0 ? ("from frame " + std::to_string(rolling)).c_str() : "no");
        if (plan.kind == "skip") std::printf("  furthest with the rocks at rest: x %.2f (past %.2f)\n", furthestAtRest, *plan.past);
        if (plan.kind != "finish") std::printf("  a %s plan: %s\n", plan.kind.c_str(), ok ? "shown" : "NOT shown");
        if (!r.finished()) std::printf("  hero last at (%.2f, %.2f)\n", r.heroX, r.heroY);

        if (!outPath.empty()) {
            std::ofstream out(outPath);
            // Replays take their scene and seed from this line, so it must carry the values used
            // here.
            out << "# three-isles input 1 scene=" << plan.scene << " seed=" << plan.seed << '\n'
                << "# Written by levelbot from " << fs::path(planPath).filename().string()
                << "; re-record after a change of the level with\n#   levelbot " << planPath << " -o " << outPath << '\n'
                << "# frames " << r.frames << " levelEnd " << r.levelEnd << " menu " << r.menu << " coins " << r.coinsTaken << '\n';
            // allowedDeaths() in Replay.cpp looks for this exact wording at the start of a line.
            // It is left out at zero, which is what a script without it means.
            if (plan.expectDeaths > 0) out << "# expect deaths=" << plan.expectDeaths << '\n';
            out << rec.lines.str();
            // A file that could not be opened leaves the stream failed through all the writes, so
            // one test here covers that too. The 2 replaces the plan's own result.
            if (!out) {
                std::cerr << "levelbot: cannot write " << outPath << '\n';
                rc = 2;
            } else {
                std::cout << "  wrote " << outPath << '\n';
            }
        }
    }
    fs::remove_all(dataDir);
    return rc;
}
