// What the player sees: from each finishing script's run, the frames in
// which the hero is wholly out of view or under the HUD bar ("hidden" in the
// level's .fair file) and the things the on-screen controls cover for a
// second or more ("covered"); without playing, the things whose picture
// reaches into the HUD bar ("hud"). A fixture level with each fault shows
// them; the same level mended shows none.
#include <gtest/gtest.h>

#include <stdlib.h>

#include "Allowances.h"
#include "FairnessFixture.h"
#include "Replay.h"
#include "app/HudBarRules.h"
#include "engine/core/Registry.h"
#include "engine/loading/Loader.h"
#include "engine/physics/Physics.h"
#include "game/Game.h"

namespace {

// Both tests assert won() before they read the returned view: a run cut short would give figures
// for only the part that was played. The deaths allowed come from the script itself, so a run that
// loses a hero on purpose isn't taken for a failure.
levelbot::Replay watched(const std::string& script, const std::string& assets) {
    const std::string data = fixture::tempDir("view-data");
    return levelbot::replay(app::InputScript::load(script), assets, data, levelbot::allowedDeaths(script), 1500, 500, true);
}

// Parses the scene with the game's behaviours registered but runs no frame, so the findings
// concern things where the map puts them. The registry and physics are declared before the loader
// that is handed them, and so outlive it.
std::vector<app::Finding> hudBar(const std::string& assets, const std::string& scene) {
    engine::Registry registry;
    game::registerBehaviours(registry);
    engine::Physics physics;
    engine::Loader loader(assets, registry, physics);
    loader.loadProject();
    return app::hudBarFindings(assets, loader.parseScene(scene), "scenes/" + scene + ".tmj");
}

// Every entry starts with its own line break, so the result can be appended straight to a message,
// and an empty list adds nothing.
std::string listed(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines) out += "\n  " + l;
    return out;
}

std::string listed(const std::vector<app::Finding>& fs) {
    std::vector<std::string> lines;
    for (auto& f : fs) lines.push_back(f.text());
    return listed(lines);
}

TEST(View, AHeroSprungUnderTheBarACoinBehindItAndOneUnderTheJumpButtonAreSeenAndTheMendedLevelHasNone) {
    const std::string assets = fairness::assetsWithFixtures();
    const levelbot::Replay fault = watched(fairness::fixturePath("HiddenHero.input"), assets);
    ASSERT_TRUE(fault.won()) << fault.verdict();
    EXPECT_GT(fault.view.hiddenFrames, 10);
    ASSERT_FALSE(fault.view.hidden.empty());
    EXPECT_TRUE(fault.view.hidden[0].underBar);
    const std::vector<std::string> covered = fault.view.coveredThings();
    ASSERT_EQ(covered.size(), 1u) << listed(covered);
    // rfind from position 0 is a prefix test: the rest of the line may vary without failing here.
    EXPECT_EQ(covered[0].rfind("Coin2 under Jump", 0), 0u) << covered[0];
    const std::vector<app::Finding> bar = hudBar(assets, "HiddenHero");
    // Only Coin1 may turn up here. Coin2, found under the button above, must not, so the two
    // checks are shown to be separate.
    ASSERT_EQ(bar.size(), 1u) << listed(bar);
    EXPECT_EQ(bar[0].object, "Coin1");

    // The mended script has to win too, or its zero hidden frames could come from a run that ended
    // early.
    const levelbot::Replay mended = watched(fairness::fixturePath("HiddenHeroMended.input"), assets);
    ASSERT_TRUE(mended.won()) << mended.verdict();
    EXPECT_EQ(mended.view.hiddenFrames, 0);
    EXPECT_TRUE(mended.view.coveredThings().empty()) << listed(mended.view.coveredThings());
    EXPECT_TRUE(hudBar(assets, "HiddenHeroMended").empty()) << listed(hudBar(assets, "HiddenHeroMended"));
}

class ViewLevel : public testing::TestWithParam<fairness::Script> {};

TEST_P(ViewLevel, NoMoreHiddenFramesCoveredThingsOrThingsBehindTheBarThanTheLevelAllows) {
    const fairness::Script& s = GetParam();
    levelbot::Allowances a;
    ASSERT_NO_THROW(a = levelbot::Allowances::besideScript(s.path));
    const levelbot::Replay r = watched(s.path, TI_SOURCE_DIR "/assets");
    ASSERT_TRUE(r.won()) << r.verdict();
    const std::vector<std::string> covered = r.view.coveredThings();
    // Figures are kept before the limits are checked, so a level that exceeds its allowance still
    // has its numbers recorded.
    fairness::keepFigure("hidden", s.scene, std::to_string(r.view.hiddenFrames));
    fairness::keepFigure("covered", s.scene, std::to_string(covered.size()));
    std::string stretches;
    for (auto& h : r.view.hidden)
        stretches += "\n  from frame " + std::to_string(h.frame) + " at x " + std::to_string(h.x) + (h.underBar ? " under the bar" : " out of view");
    // A .fair file without a "hidden" line allows no hidden frame at all; "covered" and "hud"
    // below default to 0 in the same way.
    EXPECT_LE(r.view.hiddenFrames, a.get("hidden").value_or(0)) << "frames with the hero hidden, beyond \"hidden\" in " << a.file << stretches
                                                                << "\n(levelbot --view " << s.path << ")";
    EXPECT_LE(static_cast<int>(covered.size()), a.get("covered").value_or(0))
        << "things under the on-screen controls, beyond \"covered\" in " << a.file << listed(covered);
    // Leaving here also means that no "hud" figure is kept for a boss scene.
    if (s.scene.rfind("Boss", 0) == 0) return;  // the boss camera moves: the trace says it
    const std::vector<app::Finding> bar = hudBar(TI_SOURCE_DIR "/assets", s.scene);
    fairness::keepFigure("hud", s.scene, std::to_string(bar.size()));
    EXPECT_LE(static_cast<int>(bar.size()), a.get("hud").value_or(0)) << "beyond \"hud\" in " << a.file << listed(bar);
}

// The scene name becomes part of the test's name, so two finishing scripts must not share a scene.
INSTANTIATE_TEST_SUITE_P(Levels, ViewLevel, testing::ValuesIn(fairness::finishingScripts()),
                         [](const auto& info) { return info.param.scene; });

}  // namespace
