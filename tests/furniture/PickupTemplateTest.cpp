// The pickups of the levels as the hero meets them: trigger colliders with the
// exact tags its contact handler tests, on layers that meet the hero.
#include <set>

#include "FurnitureWorld.h"

namespace {

// One row per template: `name` is both the template to load and the test's suffix. The tag is
// listed apart since it can differ, as with "GunPickup" tagged "Gun" or "Fether" tagged "fether".
struct Pickup {
    const char* name;
    const char* tag;
    const char* layer;
};

class PickupTemplate : public ::testing::TestWithParam<Pickup> {};

// An engine on the game's own assets.
struct Game {
    // Declared before the engine, so it is built first and destroyed last; the engine is
    // constructed from it, after the behaviours are registered.
    engine::Registry registry;
    std::unique_ptr<engine::Engine> engine;
    Game() {
        game::registerBehaviours(registry);
        engine = std::make_unique<engine::Engine>(registry, engine::Engine::Options{TI_SOURCE_DIR "/assets", fixture::tempDir("pickup-data"), 1, true});
        engine->log().echo = false;
    }
};

TEST_P(PickupTemplate, IsATriggerWithTheTagTheHeroTests) {
    Game g;
    engine::Engine& e = *g.engine;
    std::string err;
    engine::TemplateRef t = e.loadTemplate(GetParam().name, &err);
    // Stops here with the loader's message, so a failed load never reaches the spawn.
    ASSERT_TRUE(t) << err;
    engine::Object* o = e.spawn(t, {0, 0, 0});
    EXPECT_EQ(o->tag, GetParam().tag);
    EXPECT_EQ(e.physics().layerName(o->layer), GetParam().layer);
    EXPECT_TRUE(e.physics().layersCollide(o->layer, e.physics().layerIndex("Player")));
    // Without this, an object with no colliders would pass, as the loop below would check nothing.
    ASSERT_FALSE(o->colliders.empty());
    for (auto& c : o->colliders) EXPECT_TRUE(c->isTrigger);
}

// The last argument names each case after its template, so these names must stay unique and free
// of punctuation.
INSTANTIATE_TEST_SUITE_P(Level, PickupTemplate,
                         ::testing::Values(Pickup{"Coin", "Coin", "Pickup"}, Pickup{"Dimound", "Dimound", "Pickup"},
                                           Pickup{"Fether", "fether", "Pickup"}, Pickup{"Steck", "steck", "Pickup"},
                                           Pickup{"GunPickup", "Gun", "Pickup"}, Pickup{"Star", "star", "Pickup"},
                                           Pickup{"Spring", "Spring", "Pickup"}, Pickup{"Water", "Water", "Zone"},
                                           Pickup{"CEnd", "CEnd", "Zone"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Coin, SpinsThroughItsFourPictures) {
    Game g;
    engine::Engine& e = *g.engine;
    engine::Object* coin = e.spawn(e.loadTemplate("Coin"), {0, 0, 0});
    std::set<std::string> shown;
    for (int f = 0; f < 50; ++f) {
        e.frame();
        shown.insert(coin->sprite->image);
    }
    // The set keeps distinct images only, so repeats over the 50 frames don't count; a picture
    // never shown or a fifth one both fail.
    EXPECT_EQ(shown.size(), 4u);
}

}  // namespace
