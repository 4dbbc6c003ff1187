// Plans that show something about a level beyond its finish, in
// tests/e2e/plans/checks/ (the kind in each header): a "recovery" plan passes
// a diamond by, reaches the gate, goes back for it and finishes; a "chase"
// plan walks over the rock switch and the rocks start; a "skip" plan tries a
// way past a box wall without the rocks and never gets past it while they
// rest. A plan whose header
// says "known=fails" records a fault not mended yet: it must fail, and the
// test says so once it passes. Fixture levels show each kind failing on the
// fault and passing once mended.
#include <gtest/gtest.h>

#include <filesystem>

#include "../Shell.h"
#include "FairnessFixture.h"
#include "Plan.h"

namespace {

ShellResult play(const std::string& plan, const std::string& assets = "") {
    std::string env = assets.empty() ? "" : "THREE_ISLES_ASSET_DIR='" + assets + "' ";
    return shell(env + fairness::levelbot() + " '" + plan + "' 2>&1");
}

TEST(CheckPlans, ADiamondBehindAOneWayDropASwitchWalkedOverAndAWallStruckOpenFailTheirPlansAndTheMendedLevelsPass) {
    const std::string assets = fairness::assetsWithFixtures();
    for (auto [plan, status] : {std::pair{"OneWayDrop.plan", 1}, std::pair{"OneWayDropMended.plan", 0},
                                std::pair{"WalkOverSwitch.plan", 1}, std::pair{"WalkOverSwitchMended.plan", 0},
                                std::pair{"StickOnBoxWall.plan", 1}, std::pair{"StickOnBoxWallMended.plan", 0}}) {
        ShellResult r = play(fairness::fixturePath(plan), assets);
        EXPECT_EQ(r.status, status) << plan << "\n" << r.out;
        EXPECT_NE(r.out.find(status ? "plan: NOT shown" : "plan: shown"), std::string::npos) << plan << "\n" << r.out;
    }
}

std::vector<std::string> checkPlans() {
    std::vector<std::string> out;
    const std::filesystem::path dir = TI_SOURCE_DIR "/tests/e2e/plans/checks";
    if (std::filesystem::is_directory(dir))
        for (auto& f : std::filesystem::directory_iterator(dir))
            if (f.path().extension() == ".plan") out.push_back(f.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

class CheckPlan : public testing::TestWithParam<std::string> {};

TEST_P(CheckPlan, ShowsWhatItsKindSaysOrStillFailsWhereAFaultIsKnown) {
    const std::string path = TI_SOURCE_DIR "/tests/e2e/plans/checks/" + GetParam() + ".plan";
    const levelbot::Plan plan = levelbot::Plan::load(path);
    ShellResult r = play(path);
    fairness::keepFigure("plans", GetParam(), r.status == 0 ? "shown" : "not shown");
    if (plan.knownToFail)
        EXPECT_EQ(r.status, 1) << GetParam() << " passes now: take \"known=fails\" out of its header\n" << r.out;
    else
        EXPECT_EQ(r.status, 0) << GetParam() << ": the " << plan.kind << " plan is not shown\n" << r.out;
}

INSTANTIATE_TEST_SUITE_P(Levels, CheckPlan, testing::ValuesIn(checkPlans()), [](const auto& info) {
    std::string n = info.param;
    std::replace(n.begin(), n.end(), '-', '_');
    return n;
});

}  // namespace
