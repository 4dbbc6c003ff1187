// Every level's and boss's finishing script still wins when a player's timing
// moves each press by up to 4 frames: at least as many of the ten seeds as
// the floor kept beside the script ("jitter" in its .fair file). A fixture
// jump with a window of 0.3 units falls below any fair floor; the same level
// with a wider gap passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "../Shell.h"
#include "Allowances.h"
#include "FairnessFixture.h"
#include "Jitter.h"
#include "TimingCheck.h"

namespace {

std::string verdicts(const levelbot::TimingRuns& t, int firstSeed = 1) {
    std::ostringstream out;
    for (size_t i = 0; i < t.runs.size(); ++i) out << "\n  seed " << i + firstSeed << ": " << t.runs[i].verdict();
    return out.str();
}

class TimingTolerance : public testing::TestWithParam<fairness::Script> {};

TEST_P(TimingTolerance, NoFewerJitteredRunsWinThanTheLevelsFloor) {
    const fairness::Script& s = GetParam();
    levelbot::Allowances a;
    ASSERT_NO_THROW(a = levelbot::Allowances::besideScript(s.path));
    const std::optional<int> floor = a.get("jitter");
    ASSERT_TRUE(floor) << a.file << " has no \"jitter = N\" line";
    const levelbot::TimingRuns t = levelbot::timingRuns(s.path, TI_SOURCE_DIR "/assets");
    fairness::keepFigure("jitter", s.scene, std::to_string(t.won) + "/" + std::to_string(t.runs.size()));
    EXPECT_GE(t.won, *floor) << s.scene << ": " << t.won << " of " << t.runs.size() << " jittered runs won, below the floor in "
                             << a.file << verdicts(t) << "\n(see one run: levelbot --jitter " << s.path << ")";
}

// A level mended until seeds 1-10 win can still be tuned to those ten: thirty
// seeds it was never played with must hold the same share, less one run in
// ten for chance (a floor of 9 of 10 asks 24 of 30).
TEST_P(TimingTolerance, HoldsItsFloorOnSeedsItWasNotMendedAgainst) {
    const fairness::Script& s = GetParam();
    const std::optional<int> floor = levelbot::Allowances::besideScript(s.path).get("jitter");
    ASSERT_TRUE(floor);
    constexpr int kFirst = levelbot::kJitterSeeds + 1, kSeeds = 30;
    const levelbot::TimingRuns t = levelbot::timingRuns(s.path, TI_SOURCE_DIR "/assets", kSeeds, levelbot::kJitterSpread, kFirst);
    fairness::keepFigure("jitter-other-seeds", s.scene, std::to_string(t.won) + "/" + std::to_string(kSeeds));
    const int wanted = std::max(0, *floor * kSeeds / levelbot::kJitterSeeds - kSeeds / levelbot::kJitterSeeds);
    EXPECT_GE(t.won, wanted) << s.scene << ": " << t.won << " of " << kSeeds << " runs won under seeds " << kFirst << "-"
                             << kFirst + kSeeds - 1 << ", fewer than " << wanted << " (its floor, " << *floor
                             << " of 10, less one in ten)" << verdicts(t, kFirst) << "\n(see them: levelbot --jitter " << s.path
                             << " --first-seed " << kFirst << " --seeds " << kSeeds << ")";
}

INSTANTIATE_TEST_SUITE_P(Levels, TimingTolerance, testing::ValuesIn(fairness::finishingScripts()),
                         [](const auto& info) { return info.param.scene; });

TEST(TimingTolerance, AJumpWithAThreeTenthsWindowFallsBelowTheFloorAndAWiderGapPasses) {
    const std::string assets = fairness::assetsWithFixtures();
    const levelbot::TimingRuns tight = levelbot::timingRuns(fairness::fixturePath("TightJump.input"), assets);
    const levelbot::TimingRuns mended = levelbot::timingRuns(fairness::fixturePath("TightJumpMended.input"), assets);
    const int floor = levelbot::Allowances::besideScript(fairness::fixturePath("TightJump.input")).get("jitter").value_or(0);
    EXPECT_LT(tight.won, floor) << verdicts(tight);
    EXPECT_GT(tight.won, 0) << "the script's own timing is inside the window" << verdicts(tight);
    for (const levelbot::Replay& r : tight.runs) {
        if (!r.won()) {
            EXPECT_NE(r.verdict().find("died at frame"), std::string::npos) << r.verdict();
        }
    }
    EXPECT_EQ(mended.won, 10) << verdicts(mended);

    // The command a designer runs says the same and fails below the floor.
    for (auto [script, status] : {std::pair{"TightJump.input", 1}, std::pair{"TightJumpMended.input", 0}}) {
        ShellResult r = shell("THREE_ISLES_ASSET_DIR='" + assets + "' " + fairness::levelbot() + " --jitter '" + fairness::fixturePath(script) + "'");
        EXPECT_EQ(r.status, status) << r.out;
        EXPECT_NE(r.out.find("seed 10: "), std::string::npos) << r.out;
    }
}

// The moved script: each press keeps its length, quick presses of one key
// keep their order without overlapping, turns keep their order, clicks stay.
TEST(Jitter, MovesEachPressWholeWithinTheSpreadKeepingOrder) {
    std::istringstream text(
        "# three-isles input 1 scene=Level2 seed=1\n"
        "0 Hor 1\n5 Hor 0\n6 Hor -1\n"
        "20 Space down\n23 Space up\n"
        "40 E down\n41 E up\n42 E down\n43 E up\n44 E down\n45 E up\n"
        "60 click Pause\n");
    const app::InputScript script = app::InputScript::parse(text, "t.input");
    bool anyMoved = false;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        const app::InputScript j = levelbot::jittered(script, seed, 4);
        ASSERT_EQ(j.lines.size(), script.lines.size());
        std::map<std::string, std::vector<const app::ScriptLine*>> by;
        for (const app::ScriptLine& l : j.lines) by[l.control].push_back(&l);
        const auto& hor = by["Hor"];
        ASSERT_EQ(hor.size(), 3u);
        EXPECT_EQ(hor[0]->value, "1");
        EXPECT_EQ(hor[2]->value, "-1");
        EXPECT_LT(hor[0]->frame, hor[1]->frame);
        EXPECT_LT(hor[1]->frame, hor[2]->frame);
        EXPECT_GE(hor[0]->frame, 0);
        const auto& space = by["Space"];
        ASSERT_EQ(space.size(), 2u);
        EXPECT_EQ(space[1]->frame - space[0]->frame, 3) << "a press keeps its length";
        EXPECT_LE(std::abs(space[0]->frame - 20), 4);
        anyMoved |= space[0]->frame != 20;
        const auto& e = by["E"];
        ASSERT_EQ(e.size(), 6u);
        for (size_t i = 0; i < e.size(); ++i) {
            EXPECT_EQ(e[i]->value, i % 2 ? "up" : "down") << "seed " << seed;
            if (i) {
                EXPECT_LT(e[i - 1]->frame, e[i]->frame) << "seed " << seed;
            }
            if (i % 2 == 0) {
                EXPECT_LE(std::abs(e[i]->frame - script.lines[5 + i].frame), 4);
            }
        }
        EXPECT_EQ(by["click"].at(0)->frame, 60);
    }
    EXPECT_TRUE(anyMoved);
    EXPECT_EQ(levelbot::jitterOffset(3, 7, 0), 0);
    for (uint64_t i = 0; i < 200; ++i) EXPECT_LE(std::abs(levelbot::jitterOffset(5, i, 4)), 4);

    std::istringstream sections("scene Level2\n10 Hor 1\n");
    EXPECT_THROW(levelbot::jittered(app::InputScript::parse(sections, "s.input"), 1, 4), std::runtime_error);
}

TEST(Allowances, AreReadBesideTheScriptAndABadLineNamesTheFile) {
    const std::string dir = fixture::tempDir("allowances");
    std::ofstream(dir + "/L.fair") << "# floors\njitter = 3   # of 10\n\nhidden = 12\n";
    const levelbot::Allowances a = levelbot::Allowances::besideScript(dir + "/L.input");
    EXPECT_EQ(a.get("jitter"), 3);
    EXPECT_EQ(a.get("hidden"), 12);
    EXPECT_FALSE(a.get("hud"));
    std::ofstream(dir + "/M.fair") << "jitter: 3\n";
    try {
        levelbot::Allowances::besideScript(dir + "/M.input");
        ADD_FAILURE() << "a bad line was taken";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("M.fair:1"), std::string::npos) << e.what();
    }
    EXPECT_THROW(levelbot::Allowances::besideScript(dir + "/N.input"), std::runtime_error);
}

}  // namespace
