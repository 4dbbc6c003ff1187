// Level1 played from its start to the island menu by tests/e2e/level1.input:
// once in this process, watching the level, and once through the headless
// runner, checking its trace and the save file it leaves.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../engine/Fixture.h"
#include "TraceLines.h"
#include "app/InputScript.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "game/Game.h"
#include "hero/Player.h"
#include "progress/ControlGame.h"

namespace {

const std::string kScript = TI_SOURCE_DIR "/tests/e2e/level1.input";
// 34 s at 50 frames a second. It has to hold the whole level and the 150 frames from its end to
// the menu; a longer script needs a larger number here.
constexpr int kFrames = 1700;

// What the level saw of the run, frame by frame.
struct Played {
    int coinsInLevel = 0;       // Coin objects the scene started with
    int coinsTaken = -1;        // ... and how many were gone when the level end was reached
    int coinsAdded = 0;         // what the level end added to ControlGame.Coins
    int diamondsAtGate = -1;    // Player.DimondCound when the gate opened
    // Each stays -1 until it happens, so the tests check for 0 or more before they compare.
    int gateOpened = -1, levelEnd = -1, menu = -1;  // frames
    bool treeTouched = false, springBounced = false, starTaken = false, featherTaken = false;
    bool stickTaken = false, gunTaken = false;
    float holderSank = 0;       // how far the holder went down
    float heroAtEnd = 0;        // the hero's distance from the level-end marker when it was reached
};

int countTagged(engine::Engine& e, const std::string& tag) { return static_cast<int>(e.findAllWithTag(tag).size()); }

// Plays the script frame by frame inside this process and notes what changes. It reports a failed
// load but judges nothing else; the tests below do that from the returned values.
Played playInProcess() {
    engine::Registry reg;
    game::registerBehaviours(reg);
    engine::Engine e(reg, {TI_SOURCE_DIR "/assets", fixture::tempDir("level1-run"), 1, true});
    // Stops the log from being printed; its lines are still kept, and the tree check after the
    // loop reads them.
    e.log().echo = false;
    game::boot(e);
    std::string err;
    EXPECT_TRUE(e.loadSceneNow("Level1", &err)) << err;
    app::InputScript script = app::InputScript::load(kScript);

    Played r;
    // Counted before the first frame, so that coins taken later can be found by subtraction.
    r.coinsInLevel = countTagged(e, "Coin");
    engine::Object* gate = e.find("Gate");
    engine::Collider* gateWall = gate ? gate->findChild("GateCollider")->firstCollider() : nullptr;
    engine::Object* holder = e.find("Holder");
    engine::Animator* spring = e.find("Spring") ? e.find("Spring")->animator.get() : nullptr;
    engine::Object* hero = e.findWithTag("Player");
    engine::Object* cend = e.find("CEnd");
    const float holderY = holder ? holder->position().y : 0;
    // Coins is a static that may hold a value from before this run, so the level's own share is
    // measured as a difference.
    const int coinsBefore = ControlGame::Coins;
    for (int f = 0; f < kFrames && r.menu < 0; ++f) {
        script.apply(f, e);
        e.frame();
        // Checked straight after the frame and before anything else: gate, holder, spring and hero
        // point into Level1, which the menu has replaced.
        if (e.sceneName() == "Menu") {
            r.menu = f;
            break;
        }
        if (spring && spring->getInteger("spring") == 1) r.springBounced = true;
        // Keeps the deepest point reached. It remains 0.8 even if the holder has risen again by
        // the end.
        if (holder) r.holderSank = std::max(r.holderSank, holderY - holder->position().y);
        r.starTaken = r.starTaken || !e.find("Star");
        r.featherTaken = r.featherTaken || !e.find("Feather");
        r.stickTaken = r.stickTaken || !e.find("Stick");
        r.gunTaken = r.gunTaken || !e.find("Gun");
        // The gate counts as open once its wall's collider is off. The diamonds are read in that
        // same frame, before anything later can change their number.
        if (r.gateOpened < 0 && gateWall && !gateWall->enabled()) {
            r.gateOpened = f;
            r.diamondsAtGate = Player::DimondCound;
        }
        // The first change of Coins marks the level end. With 40 coins at the start and 10 still
        // there, coinsTaken is 30, and coinsAdded must match it.
        if (r.levelEnd < 0 && ControlGame::Coins != coinsBefore) {
            r.levelEnd = f;
            r.coinsTaken = r.coinsInLevel - countTagged(e, "Coin");
            r.coinsAdded = ControlGame::Coins - coinsBefore;
            r.heroAtEnd = (hero->position() - cend->position()).length();
        }
    }
    // Bumping the tree shows as the line "Col" in the log, so it is looked for once, after the
    // run.
    for (auto& l : e.log().lines) r.treeTouched = r.treeTouched || l == "Col";
    return r;
}

// The run is made at the first call and kept, so the three tests share a single playthrough and
// may run in any order or alone.
const Played& inProcess() {
    static const Played r = playInProcess();
    return r;
}

using e2e::readAll;
using e2e::traceValue;

TEST(Level1Run, TheScriptTakesEveryLessonOnTheWay) {
    const Played& r = inProcess();
    EXPECT_TRUE(r.treeTouched) << "the tree was never bumped";
    EXPECT_TRUE(r.springBounced) << "the spring never bounced the hero";
    EXPECT_NEAR(r.holderSank, 0.8f, 0.05f) << "the holder should sink once under the hero";
    EXPECT_TRUE(r.stickTaken);
    EXPECT_TRUE(r.gunTaken);
    EXPECT_TRUE(r.featherTaken);
    EXPECT_TRUE(r.starTaken) << "the star never came down to the hero";
    // The diamond count below is taken when the gate opens, so without that it would still be -1.
    ASSERT_GE(r.gateOpened, 0) << "the gate never opened (does the hero carry a \"Gatee\" key?)";
    EXPECT_EQ(r.diamondsAtGate, 3);
}

TEST(Level1Run, TheLevelEndAddsTheCoinsTakenAndTheMenuFollows3sLater) {
    const Played& r = inProcess();
    ASSERT_GE(r.levelEnd, 0) << "the level end was never reached";
    // 100 frames are the 2 s the hero stands still at 50 frames a second; the walk out comes on
    // top.
    EXPECT_GT(r.levelEnd, r.gateOpened + 100) << "the hero stands 2 s before it walks out";
    EXPECT_LT(r.heroAtEnd, 1.5f) << "the walk out brings the hero to the marker";
    EXPECT_GT(r.coinsTaken, r.coinsInLevel / 2);
    EXPECT_EQ(r.coinsAdded, r.coinsTaken);
    // 3 s at 50 frames a second, and exact, because both frames were noted by the same loop.
    EXPECT_EQ(r.menu - r.levelEnd, 150);
}

TEST(Level1Run, HeadlessRunnerTraceAndSaveFileAgree) {
    const Played& r = inProcess();
    // The runner is compared with this run's numbers, which mean something only if it reached the
    // level end.
    ASSERT_GE(r.levelEnd, 0);
    std::string dir = fixture::tempDir("level1-headless");
    std::string trace = dir + "/trace.jsonl", out = dir + "/out.txt";
    std::string cmd = std::string("\"") + TI_BINARY + "\" --headless --scene Level1 --input \"" + kScript + "\" --trace \"" + trace +
                      "\" --data-dir \"" + dir + "\" --frames " + std::to_string(kFrames) + " > \"" + out + "\" 2>&1";
    // Output goes to a file, which is shown if the command fails. system() gives 0 when the runner
    // exits with 0.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << readAll(out);

    // The level end is the first frame with coins on the counter (the data folder starts empty).
    std::ifstream in(trace);
    int levelEnd = -1, menu = -1, frames = 0;
    std::string coinsAtEnd, line;
    while (std::getline(in, line)) {
        int frame = std::stoi(traceValue(line, "frame").value_or("-1"));
        ++frames;
        // A line without coins reads as "0", so the level end is the first frame with any other
        // value; this matches the change of Coins watched for in the process.
        if (levelEnd < 0 && traceValue(line, "coins").value_or("0") != "0") {
            levelEnd = frame;
            coinsAtEnd = *traceValue(line, "coins");
        }
        if (menu < 0 && traceValue(line, "scene") == "Menu") menu = frame;
    }
    // The runner goes on in the menu up to its last frame, while the loop in this process stops
    // there, so the trace has all 1700 lines.
    EXPECT_EQ(frames, kFrames);
    // Both count frames from 0 and play the same script, so the level end must fall on the very
    // same frame, not just near it.
    EXPECT_EQ(levelEnd, r.levelEnd) << "the runner and this process played differently";
    EXPECT_EQ(coinsAtEnd, std::to_string(r.coinsTaken));
    EXPECT_EQ(menu - levelEnd, 150) << "\"Menu\" comes 3 s after the level end";

    std::string shown = dir + "/save.txt";
    std::string show = std::string("\"") + TI_BINARY + "\" save show \"" + dir + "/PlayerData.dat\" > \"" + shown + "\" 2>&1";
    ASSERT_EQ(std::system(show.c_str()), 0) << readAll(shown);
    std::smatch m;
    std::string save = readAll(shown);
    // The quotes are part of the pattern, so a longer name that merely ends in Coins does not
    // match.
    ASSERT_TRUE(std::regex_search(save, m, std::regex("\"Coins\": (-?[0-9]+)"))) << save;
    EXPECT_EQ(m[1].str(), std::to_string(r.coinsTaken));
}

}  // namespace
