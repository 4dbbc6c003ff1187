// Every finishing script in tests/e2e/levels/ (its scene named in its header)
// finishes its level: played in this process, watching the level, then through
// the headless runner, checking its trace and the save file it leaves.
// A script written by levelbot needs no change here; "# expect deaths=N" in it
// allows deaths. A script with a plan must be what the plan records.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../engine/Emulation.h"
#include "../engine/Fixture.h"
#include "TraceLines.h"
#include "app/InputScript.h"
#include "app/LevelWatch.h"
#include "engine/core/Engine.h"
#include "game/Game.h"
#include "progress/ControlGame.h"

namespace {

// The game steps 50 frames a second, so 12000 frames are 240 s. A script that never finishes stops
// here and fails on the frame numbers that stayed negative.
constexpr int kFrameLimit = 12000;  // 4 minutes of play
constexpr int kSavedCoins = 100;    // what the player has before the level

// Splits the comma-separated list given at build time. Empty pieces are dropped, so
// "Level1,,Level2" yields two names and an empty list yields none.
std::vector<std::string> scriptNames() {
    std::vector<std::string> out;
    std::stringstream list(TI_LEVEL_SCRIPTS);
    for (std::string n; std::getline(list, n, ',');)
        if (!n.empty()) out.push_back(n);
    return out;
}

std::string scriptPath(const std::string& name) { return TI_SOURCE_DIR "/tests/e2e/levels/" + name + ".input"; }

// Reads the allowance from the script's raw text, because it stands in a comment: "# expect
// deaths=2" gives 2. The first match counts, and a script without one allows no death.
int allowedDeaths(const std::string& text) {
    std::smatch m;
    return std::regex_search(text, m, std::regex("# expect deaths=([0-9]+)")) ? std::stoi(m[1]) : 0;
}

using e2e::readAll;
using e2e::run;
using e2e::traceValue;

class LevelScript : public testing::TestWithParam<std::string> {
protected:
    app::InputScript script = app::InputScript::load(scriptPath(GetParam()));
    // Stays empty when the header names no scene; the tests that play the script assert on this
    // before they call played().
    std::string scene = script.scene.value_or("");

    // Played once per script, shared by its tests.
    const app::LevelRun& played() {
        // GoogleTest builds a new fixture object for each test, so the cache has to be static to
        // outlive one. References into a std::map stay valid when other scripts are added, which
        // lets played() return one. Failures raised while playing are reported under the test that
        // asked first.
        static std::map<std::string, app::LevelRun> runs;
        auto it = runs.find(GetParam());
        if (it == runs.end()) it = runs.emplace(GetParam(), playInProcess()).first;
        return it->second;
    }

    // A save with kSavedCoins in `dir`; empty when that failed (the reason added as a failure).
    static std::string saveWithCoins(const std::string& dir) {
        int status = 0;
        std::string out = run(std::string("\"") + TI_BINARY + "\" save write \"" + dir + "/PlayerData.dat\" Coins=" + std::to_string(kSavedCoins), &status);
        EXPECT_EQ(status, 0) << out;
        // An ASSERT cannot be used in a function that returns a value, so failure is passed on as
        // an empty path for the caller to check.
        return status == 0 ? dir + "/PlayerData.dat" : "";
    }

    app::LevelRun playInProcess() {
        std::string dir = fixture::tempDir("level-run");
        // Starts from the same coins as the headless run, so that both play from equal progress
        // and their frames can be compared.
        saveWithCoins(dir);
        engine::Registry reg;
        game::registerBehaviours(reg);
        engine::Engine e(reg, {TI_SOURCE_DIR "/assets", dir, script.seed.value_or(1), true});
        e.log().echo = false;
        game::boot(e);
        std::string err;
        EXPECT_TRUE(e.loadSceneNow(scene, &err)) << err;
        app::LevelWatch watch(e);
        // Playing goes on past the level end, because the tests also need the frame in which
        // "Menu" comes. The same f goes to the script and to the watch, so recorded frames are
        // script frames.
        for (int f = 0; f < kFrameLimit && !watch.run().finished(); ++f) {
            script.apply(f, e);
            e.frame();
            watch.afterFrame(f);
        }
        // Returned by value: the watch and the engine it observes end with this function, while
        // the record lives on in the cache.
        return watch.run();
    }
};

TEST_P(LevelScript, FinishesTheLevelWithThreeDiamondsTheGateAndTheLevelEnd) {
    ASSERT_FALSE(scene.empty()) << GetParam() << ".input names no scene in its header";
    const app::LevelRun& r = played();
    int allowed = allowedDeaths(readAll(scriptPath(GetParam())));
    // The message is built only when the check fails, and then there is at least one death, so
    // at(0) has an element to read.
    EXPECT_LE(static_cast<int>(r.deaths.size()), allowed) << "the hero died at frame " << r.deaths.at(0).frame << " at ("
                                                          << r.deaths.at(0).x << ", " << r.deaths.at(0).y << ")";
    // A negative frame means the event never happened. These are ASSERTs so that the order and
    // distance checks further down compare real frames.
    ASSERT_GE(r.gateOpened, 0) << "the gate never opened; the hero got to (" << r.heroX << ", " << r.heroY << ") with "
                               << r.diamonds << " diamonds";
    EXPECT_EQ(r.diamondsAtGate, 3);
    ASSERT_GE(r.levelEnd, 0) << "\"CEnd\" was never reached; the hero got to (" << r.heroX << ", " << r.heroY << ")";
    EXPECT_GT(r.levelEnd, r.gateOpened);
    EXPECT_GT(r.coinsTaken, 0);
    EXPECT_EQ(r.coinsAdded, r.coinsTaken) << "the level end adds exactly the coins taken";
    ASSERT_GE(r.menu, 0) << "\"Menu\" never came";
    // 150 frames at 50 a second. Both numbers are from the same run, so the distance holds however
    // long the level took.
    EXPECT_EQ(r.menu - r.levelEnd, 150) << "\"Menu\" comes 3 s after the level end";
}

TEST_P(LevelScript, HeadlessRunnerTraceAndSaveFileAgree) {
    ASSERT_FALSE(scene.empty());
    const app::LevelRun& r = played();
    ASSERT_GE(r.levelEnd, 0);
    // The declarators are initialised from left to right, so dir must come first: the save and the
    // trace path are both built from it.
    std::string dir = fixture::tempDir("level-headless"), save = saveWithCoins(dir), trace = dir + "/trace.jsonl";
    ASSERT_FALSE(save.empty());
    std::string bin = std::string("\"") + TI_BINARY + "\"";
    int status = 0;
    std::string out;
    // Frames count from 0, so a menu at frame 5000 needs at least 5001 frames; the ten extra put
    // it well inside the trace.
    const int frames = r.menu + 10;
    out = run(bin + " --headless --input \"" + scriptPath(GetParam()) + "\" --trace \"" + trace + "\" --data-dir \"" + dir +
                  "\" --frames " + std::to_string(frames),
              &status);
    ASSERT_EQ(status, 0) << out;

    std::ifstream in(trace);
    int levelEnd = -1, menu = -1, lines = 0;
    std::string coinsAtEnd, line, firstScene;
    while (std::getline(in, line)) {
        ++lines;
        int frame = std::stoi(traceValue(line, "frame").value_or("-1"));
        if (firstScene.empty()) firstScene = traceValue(line, "scene").value_or("");
        // The first line with the end set is taken and its coins are read from that same line, so
        // the total belongs to the frame in which the level ended.
        if (levelEnd < 0 && traceValue(line, "end") == "true") {
            levelEnd = frame;
            coinsAtEnd = traceValue(line, "coins").value_or("");
        }
        if (menu < 0 && traceValue(line, "scene") == "Menu") menu = frame;
    }
    EXPECT_EQ(firstScene, scene) << "the runner took the scene from the script's header";
    EXPECT_EQ(lines, frames);
    EXPECT_EQ(levelEnd, r.levelEnd) << "the runner and this process played differently";
    // Trace values come as text, so the sum is turned into text too: 37 coins taken must read
    // "137".
    EXPECT_EQ(coinsAtEnd, std::to_string(kSavedCoins + r.coinsTaken));
    EXPECT_EQ(menu, r.menu);

    // Reads the file back through the binary after the runner has exited, which checks what
    // reached the disk and not just what the trace reported.
    out = run(bin + " save show \"" + save + "\"", &status);
    ASSERT_EQ(status, 0) << out;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(out, m, std::regex("\"Coins\": (-?[0-9]+)"))) << out;
    EXPECT_EQ(std::stoi(m[1]), kSavedCoins + r.coinsTaken) << "the save grows by the coins counted at the level end";
}

// The script is what its plan plays today: a change of the level or of the
// plan that was not re-recorded shows here, naming the command that does it.
TEST_P(LevelScript, IsWhatItsPlanRecords) {
    std::string plan = TI_SOURCE_DIR "/tests/e2e/plans/" + GetParam() + ".plan";
    if (!std::ifstream(plan)) GTEST_SKIP() << "no plan for " << GetParam();
    // The fresh recording goes to a temporary folder, so the script in the source tree is left
    // untouched and can be compared with it.
    std::string fresh = fixture::tempDir("level-plan") + "/" + GetParam() + ".input";
    int status = 0;
    std::string out = run(emulatorPrefix() + "\"" + TI_LEVELBOT + "\" \"" + plan + "\" -o \"" + fresh + "\"", &status);
    ASSERT_EQ(status, 0) << out;
    // Drops blank lines and lines starting with '#', so a reworded comment passes while a changed,
    // added or reordered control line fails.
    auto controls = [](const std::string& path) {  // the script without its comments
        std::stringstream in(readAll(path)), kept;
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#') kept << line << '\n';
        return kept.str();
    };
    EXPECT_EQ(controls(fresh), controls(scriptPath(GetParam())))
        << "re-record it: levelbot tests/e2e/plans/" << GetParam() << ".plan -o tests/e2e/levels/" << GetParam() << ".input";
}

// The script's name becomes part of the test's name, where GoogleTest accepts only letters, digits
// and underscores, and it must be unique. A script file called "Level-4" would break this.
INSTANTIATE_TEST_SUITE_P(Levels, LevelScript, testing::ValuesIn(scriptNames()),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });
// With an empty script list the suite has no instances, which GoogleTest would otherwise report as
// a failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LevelScript);

}  // namespace
