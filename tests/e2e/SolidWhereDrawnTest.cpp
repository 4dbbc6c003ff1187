// Solid where drawn: a thin strip of a tile with a whole tile's collider is a
// finding naming the tileset, the tile and the side; the same tile drawn to
// its collider is none; so for a placed platform. Every level has no more
// such findings than its .fair file allows ("solid").
#include <gtest/gtest.h>

#include "Allowances.h"
#include "FairnessFixture.h"
#include "app/SolidWhereDrawn.h"
#include "engine/core/Registry.h"
#include "engine/loading/Loader.h"
#include "engine/physics/Physics.h"
#include "game/Game.h"

namespace {

std::string listed(const std::vector<app::Finding>& fs) {
    std::string out;
    for (auto& f : fs) out += "\n  " + f.text();
    return out;
}

TEST(SolidWhereDrawn, AThinStripWithAWholeTileColliderIsAFindingAndTheTileDrawnWholeIsNone) {
    const std::vector<app::Finding> fs = app::tilesetFindings(fairness::assetsWithFixtures(), "strips.tsj");
    ASSERT_EQ(fs.size(), 1u) << listed(fs);
    EXPECT_EQ(fs[0].file, "scenes/strips.tsj");
    EXPECT_EQ(fs[0].object, "tile 0 (strip.svg)") << "the solid strip; tile 1 is drawn whole, tile 2 is not solid";
    EXPECT_EQ(fs[0].field, "bottom");
    EXPECT_NE(fs[0].message.find("25.0 px"), std::string::npos) << fs[0].message;  // 40 px a tile, the strip 15 deep
}

TEST(SolidWhereDrawn, APlatformsColliderIsHeldAgainstItsPictureOnEverySide) {
    engine::SceneDef scene;
    engine::ObjectDef strip;
    strip.name = "Strip";
    strip.id = 7;
    strip.origin = "Strip.json";
    strip.sprite = engine::Sprite{};
    strip.sprite->image = "fair/strip.svg";
    strip.colliders.push_back(engine::Collider{});  // a whole unit, as the picture's box
    scene.objects.push_back(strip);
    std::vector<app::Finding> fs = app::sceneSolidFindings(fairness::assetsWithFixtures(), scene, "scenes/S.tmj", {});
    ASSERT_EQ(fs.size(), 1u) << listed(fs);
    EXPECT_EQ(fs[0].object, "Strip");
    EXPECT_EQ(fs[0].id, 7);
    EXPECT_EQ(fs[0].field, "bottom");

    // The collider cut to the strip (y 0.5 to 23.5 of 64 px): nothing to say.
    scene.objects[0].colliders[0].size = {1, 23.0f / 64};
    scene.objects[0].colliders[0].offset = {0, 0.5f - 13.0f / 64};
    fs = app::sceneSolidFindings(fairness::assetsWithFixtures(), scene, "scenes/S.tmj", {});
    EXPECT_TRUE(fs.empty()) << listed(fs);

    // Too narrow a collider: the picture reaches past it at both sides.
    scene.objects[0].colliders[0].size.x = 0.8f;
    fs = app::sceneSolidFindings(fairness::assetsWithFixtures(), scene, "scenes/S.tmj", {});
    ASSERT_EQ(fs.size(), 2u) << listed(fs);
    EXPECT_EQ(fs[0].field, "left");
    EXPECT_EQ(fs[1].field, "right");
    EXPECT_NE(fs[1].message.find("drawn where not solid"), std::string::npos) << fs[1].message;
}

class SolidWhereDrawnLevel : public testing::TestWithParam<fairness::Script> {};

TEST_P(SolidWhereDrawnLevel, NoMoreFindingsThanTheLevelAllows) {
    const fairness::Script& s = GetParam();
    const std::string assets = TI_SOURCE_DIR "/assets";
    levelbot::Allowances a;
    ASSERT_NO_THROW(a = levelbot::Allowances::besideScript(s.path));
    const int allowed = a.get("solid").value_or(0);
    static const std::vector<app::Finding> tiles = app::tilesetFindings(assets, "tiles.tsj");
    engine::Registry registry;
    game::registerBehaviours(registry);
    engine::Physics physics;
    engine::Loader loader(assets, registry, physics);
    loader.loadProject();
    const engine::SceneDef def = loader.parseScene(s.scene);
    const std::vector<app::Finding> fs = app::sceneSolidFindings(assets, def, "scenes/" + s.scene + ".tmj", tiles);
    fairness::keepFigure("solid", s.scene, std::to_string(fs.size()));
    EXPECT_LE(static_cast<int>(fs.size()), allowed) << "more than \"solid = " << allowed << "\" in " << a.file << listed(fs);
}

INSTANTIATE_TEST_SUITE_P(Levels, SolidWhereDrawnLevel, testing::ValuesIn(fairness::finishingScripts()),
                         [](const auto& info) { return info.param.scene; });

}  // namespace
