// Each boss beaten headless by its input script in tests/e2e/boss/ (written
// by tools/bossbot.py), checked against the runner's trace and the save file
// it leaves; and the road from island 1's map into "Boss1", back to the menu
// and through a restart of the program.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../engine/Fixture.h"
#include "TraceLines.h"

namespace {

using e2e::readAll;
using e2e::run;
using e2e::traceValue;

// Ends in a slash because the callers append a bare file name.
const std::string kScripts = TI_SOURCE_DIR "/tests/e2e/boss/";
// Arguments for `save write`, which opens island 1's levels up to the boss without playing them.
const std::string kOpenIsland1 = "level2=1 level3=1 level4=1 level5=1 level6=1 level7=1 level8=1";

// The start of a shell command, to which callers add their arguments. The path is quoted in case
// it holds spaces, and the dummy driver lets it run without a sound device.
std::string game() { return std::string("SDL_AUDIODRIVER=dummy \"") + TI_BINARY + "\""; }

// A final newline adds no empty entry: "a\nb\n" gives two lines. That lets callers take back() as
// the last frame of a trace.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream ss(text);
    for (std::string l; std::getline(ss, l);) out.push_back(l);
    return out;
}

// -1 when the line lacks the key. A value that does not start with a number makes stoi throw,
// which fails the test.
int number(const std::string& json, const std::string& key) {
    auto v = traceValue(json, key);
    return v ? std::stoi(*v) : -1;
}

// A member of `three-isles save show`'s JSON.
int member(const std::string& shown, const std::string& key) {
    // The -1 for a missing member differs from both 0 and 1, so a flag that was never written
    // cannot pass for one that is 0. The key goes into the pattern as it is and must hold no regex
    // characters.
    std::smatch m;
    return std::regex_search(shown, m, std::regex("\"" + key + "\": (-?[0-9]+)")) ? std::stoi(m[1]) : -1;
}

// What a trace says about a fight in `scene`.
struct Fight {
    // Frame numbers of the first time each thing was seen, -1 if it never was; `deaths` is a
    // count.
    int bossDied = -1, menu = -1, deaths = 0, entered = -1;
    int closeRocks = 0;  // frames with a falling rock within 1.5 units of the hero's x, above him
    std::string islands;  // the menu's buttons in the last frame
};

// Goes through the trace once, in frame order. Whatever spans frames, such as the first entry or a
// change from alive to dead, is carried from line to line.
Fight read(const std::string& trace, const std::string& scene) {
    Fight f;
    bool dead = false;
    for (const std::string& l : lines(readAll(trace))) {
        const int frame = number(l, "frame");
        const std::string at = traceValue(l, "scene").value_or("");
        if (at == scene && f.entered < 0) f.entered = frame;
        // A menu shown before the fight does not count: `menu` is the first such frame after the
        // scene was entered.
        if (at == "Menu" && f.entered >= 0 && f.menu < 0) f.menu = frame;
        if (auto i = traceValue(l, "islands")) f.islands = *i;
        // The hero, the boss and the rocks are read from the fight's own frames. `islands` is
        // taken above this line because it has to be read in the menu too.
        if (at != scene) continue;
        const bool nowDead = traceValue(l, "dead") == "true";
        // Counts changes from alive to dead, not dead frames: alive, dead, dead, alive, dead makes
        // 2.
        f.deaths += nowDead && !dead;
        dead = nowDead;
        // A frame without the boss's health reads as 100, so it is not mistaken for the boss's
        // death.
        if (f.bossDied < 0 && std::stod(traceValue(l, "bossHealth").value_or("100")) <= 0) f.bossDied = frame;
        const double hx = std::stod(traceValue(l, "heroX").value_or("0")), hy = std::stod(traceValue(l, "heroY").value_or("0"));
        std::stringstream rocks(traceValue(l, "rocks").value_or(""));
        for (std::string r; std::getline(rocks, r, ',');) {
            // Rocks are written as x:y, separated by commas. With "3.5:7,9:2" and the hero at 4,
            // 1, the first rock is 0.5 away sideways and above him, so the frame counts.
            const double x = std::stod(r.substr(0, r.find(':'))), y = std::stod(r.substr(r.find(':') + 1));
            if (std::abs(x - hx) < 1.5 && y > hy) {
                ++f.closeRocks;
                // One close rock is enough, as frames are counted and not rocks.
                break;
            }
        }
    }
    return f;
}

struct Case {
    const char* scene;
    // What BossDead1 to BossDead3 must hold in the save after this boss is beaten.
    int dead1, dead2, dead3;
};

class BossRun : public testing::TestWithParam<Case> {};

TEST_P(BossRun, TheScriptBeatsTheBossWithoutDyingAndTheSaveRecordsTheWin) {
    const Case& c = GetParam();
    const std::string dir = fixture::tempDir(std::string("boss-run-") + c.scene);
    const std::string trace = dir + "/trace.jsonl", save = dir + "/PlayerData.dat";
    int status = 0;
    // The scene comes from the script; the check that it was entered in frame 0 confirms this. At
    // 50 frames a second, 2400 frames are 48 s.
    std::string out = run(game() + " --headless --input \"" + kScripts + c.scene + ".input\" --frames 2400 --data-dir \"" + dir +
                              "\" --trace \"" + trace + "\"",
                          &status);
    ASSERT_EQ(status, 0) << out;
    const Fight f = read(trace, c.scene);
    EXPECT_EQ(f.entered, 0);
    EXPECT_EQ(f.deaths, 0) << "the hero dodges every rock";
    EXPECT_GT(f.closeRocks, 0) << "rocks did come down near the hero";
    // Both frames must exist before they are subtracted below; with -1 in either, the difference
    // would mean nothing.
    ASSERT_GE(f.bossDied, 0) << "the boss never fell";
    EXPECT_GT(f.bossDied, 500) << "a fight of two attack phases at least";
    ASSERT_GE(f.menu, 0);
    EXPECT_NEAR(f.menu - f.bossDied, 150, 1) << "the menu 3 s after the boss's death";
    // The program's own `save show` reads the file, so the test does not depend on how the file is
    // laid out.
    const std::string shown = run(game() + " save show \"" + save + "\"", &status);
    ASSERT_EQ(status, 0) << shown;
    EXPECT_EQ(member(shown, "BossDead1"), c.dead1) << shown;
    EXPECT_EQ(member(shown, "BossDead2"), c.dead2) << shown;
    EXPECT_EQ(member(shown, "BossDead3"), c.dead3) << shown;
}

// Fire at a person's rate: presses of E at least 10 frames apart (5 a second).
TEST_P(BossRun, TheScriptFiresAtMostFiveTimesASecond) {
    // Far enough back that a first press at frame 0 passes the distance check.
    int last = -1000, presses = 0;
    for (const std::string& l : lines(readAll(kScripts + GetParam().scene + ".input"))) {
        std::stringstream ss(l);
        int frame = 0;
        std::string control, value;
        // Lines that do not begin with a frame number, such as comments, fail the first read and
        // are skipped, as are other controls and the releases of E.
        if (!(ss >> frame >> control >> value) || control != "E" || value != "down") continue;
        EXPECT_GE(frame - last, 10) << "two presses of fire at frames " << last << " and " << frame;
        last = frame;
        ++presses;
    }
    EXPECT_GE(presses, 34) << "at least one press for each hit the boss takes";
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossRun,
                         testing::Values(Case{"Boss1", 1, 1, 0}, Case{"Boss2", 0, 1, 1}, Case{"Boss3", 0, 0, 1}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST(BossRoad, FromTheMapIntoBossOneToTheMenuAndThroughARestart) {
    const std::string dir = fixture::tempDir("boss-road");
    const std::string trace = dir + "/trace.jsonl", save = dir + "/PlayerData.dat";
    int status = 0;
    // Written into the folder that the next command gets as --data-dir, so the game starts with
    // these levels already opened.
    std::string out = run(game() + " save write \"" + save + "\" " + kOpenIsland1, &status);
    ASSERT_EQ(status, 0) << out;
    out = run(game() + " --headless --input \"" + kScripts + "road_boss1.input\" --frames 2400 --data-dir \"" + dir +
                  "\" --trace \"" + trace + "\"",
              &status);
    ASSERT_EQ(status, 0) << out;
    const Fight f = read(trace, "Boss1");
    EXPECT_EQ(traceValue(lines(readAll(trace)).front(), "scene"), "Levels");
    // Strictly above 0, since the run has to begin on the map and reach the boss from there.
    ASSERT_GT(f.entered, 0) << "the boss spot's Enter loads Boss1";
    EXPECT_EQ(f.deaths, 0);
    ASSERT_GE(f.bossDied, 0);
    ASSERT_GE(f.menu, 0);
    EXPECT_EQ(f.islands, "12-") << "island 2 open, island 3 still shut";

    // A new run of the program with the same data folder.
    const std::string again = dir + "/again.jsonl";
    // No input script this time: the menu is opened directly for two frames, so what it shows of
    // the islands can come only from the data folder.
    out = run(game() + " --headless --scene Menu --frames 2 --data-dir \"" + dir + "\" --trace \"" + again + "\"", &status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_EQ(traceValue(lines(readAll(again)).back(), "islands"), "12-") << "from the first frame after a restart";
}

}  // namespace
