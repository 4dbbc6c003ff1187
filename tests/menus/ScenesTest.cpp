// The splash, menu, map and stand-in level scenes hold what the behaviours
// expect of them, and every picture they name is there.
#include <gtest/gtest.h>

#include <filesystem>

#include "GameWorld.h"
#include "engine/render/Hud.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "menus/Sound.h"
#include "menus/menu.h"
#include "menus/start.h"

namespace {

using gameworld::World;

// Every picture of the scene's objects names a file of the assets.
void expectPicturesExist(World& w) {
    // An object may carry both a world sprite and a HUD image, so both are collected. An empty
    // name fails as well: it resolves to the assets folder itself, which is not a regular file.
    for (auto& o : w->objects()) {
        std::vector<std::string> pictures;
        if (o->sprite) pictures.push_back(o->sprite->image);
        if (o->hud && o->hud->image) pictures.push_back(o->hud->image->image);
        for (auto& p : pictures)
            EXPECT_TRUE(std::filesystem::is_regular_file(std::string(TI_SOURCE_DIR "/assets/") + p))
                << w->sceneName() << ": " << o->name << " shows \"" << p << "\"";
    }
}

engine::HudButton& button(World& w, const std::string& name) {
    engine::Object& o = w.object(name);
    EXPECT_TRUE(o.hud && o.hud->button) << name;
    return *o.hud->button;
}

// Both scenes are loaded one after the other into the same world, so each lookup has to come after
// the load of its own scene.
TEST(Scenes, SplashAndMenu) {
    World w;
    w.load("Splash");
    bool splash = false;
    // The splash is found by its behaviour type, so the object that carries it may have any name.
    for (auto& o : w->objects()) splash = splash || o->behaviour<start>();
    EXPECT_TRUE(splash);
    EXPECT_EQ(w.object("Name").hud->text->text, "Three Isles");
    expectPicturesExist(w);

    w.load("Menu");
    menu* m = w.object("Menu").behaviour<menu>();
    ASSERT_NE(m, nullptr);
    // Each row joins a button to the method string it must call and to the menu field that must
    // point back at it. The strings are compared exactly, "Tow" included.
    for (auto [name, method, field] : {std::tuple{"Island1", "one", &m->Island1}, {"Island2", "Tow", &m->Island2},
                                       {"Island3", "Three", &m->Island3}}) {
        EXPECT_EQ(button(w, name).method, method);
        // Objects are compared by address here and in the next check, so the link is tested both
        // ways: button to menu, and menu field to button.
        EXPECT_EQ(button(w, name).target.get(), &w.object("Menu"));
        EXPECT_EQ(field->object(), &w.object(name));
    }
    EXPECT_EQ(button(w, "Quit").method, "Exit");
    EXPECT_NE(w.object("Sound").behaviour<Sound>(), nullptr);
    EXPECT_TRUE(w.object("Sound").hud->toggle);
    EXPECT_EQ(w.object("Island1").hud->image->image, "sprites/hud/island_btn_1.svg");
    expectPicturesExist(w);
}

TEST(Scenes, IslandMapsHoldTheirSpotsLocksPricesAndControls) {
    for (int island = 1; island <= 3; ++island) {
        World w;
        std::string scene(grid::island(island).mapScene);
        w.load(scene);
        for (auto tag : grid::tag::kSpots) {
            auto spots = w->findAllWithTag(std::string(tag));
            // This has to be an ASSERT because the next line reads spots[0]. A second object with
            // the same tag fails too.
            ASSERT_EQ(spots.size(), 1u) << scene << " " << tag;
            EXPECT_TRUE(spots[0]->firstCollider() && spots[0]->firstCollider()->isTrigger) << tag;
        }
        PlayerLevel* hero = w.object("MapHero").behaviour<PlayerLevel>();
        ASSERT_NE(hero, nullptr);
        // Places 2 to 9 have a lock to check; place 1 is left out of the loop.
        for (int n = 2; n <= 9; ++n) {
            engine::Object* lock = hero->lock(island, n).get();
            ASSERT_NE(lock, nullptr) << scene << " lock " << n;
            EXPECT_TRUE(lock->activeSelf()) << "locks are visible at the start";
            int price = grid::place(island, n).price;
            // A price of 0 marks a place whose lock reads "Boss" instead of a number; a price of
            // 20 would have to read "20".
            EXPECT_EQ(lock->text->text, price ? std::to_string(price) : "Boss") << scene << " lock " << n;
            // On island 2, for example, lock(1, n) and lock(3, n) must both be empty.
            for (int other = 1; other <= 3; ++other)
                if (other != island) { EXPECT_FALSE(hero->lock(other, n)) << "other islands' locks stay empty"; }
        }
        EXPECT_EQ(hero->Buy.get(), &w.object("Buy"));
        EXPECT_EQ(hero->Enter.get(), &w.object("Enter"));
        EXPECT_FALSE(hero->Buy->activeSelf());
        EXPECT_FALSE(hero->Enter->activeSelf());
        // Control names and keys are matched by exact spelling and case: "buy" is lower case while
        // "Enter" is not.
        EXPECT_EQ(hero->Buy->control->name, "buy");
        EXPECT_EQ(hero->Enter->control->name, "Enter");
        EXPECT_EQ(hero->Buy->control->key, "B");
        EXPECT_EQ(hero->Enter->control->key, "Return");
        for (int n = 1; n <= 8; ++n) EXPECT_EQ(w.object("Number" + std::to_string(n)).text->text, std::to_string(n)) << scene;
        EXPECT_NE(w.object("Music").audio, nullptr);
        EXPECT_EQ(w.object("Music").audio->clip, "sounds/music_map.ogg");
        EXPECT_EQ(w.object("Hor").control->name, "Hor");
        // The progress store binds its coin label through this tag and needs a HUD text on the
        // object; without either, the label stays unbound.
        engine::Object* coins = w->findWithTag("text");
        ASSERT_NE(coins, nullptr);
        EXPECT_TRUE(coins->hud && coins->hud->text);
        EXPECT_EQ(hero->CameraObject.get(), w->mainCamera());
        EXPECT_EQ(hero->CameraObjectFollow.get(), &w.object("MapHero"));
        EXPECT_TRUE(hero->PlayerAnimator);
        EXPECT_EQ(w.object("Landscape").sprite->image, "sprites/backgrounds/map_island" + std::to_string(island) + ".svg");
        expectPicturesExist(w);
    }
}

}  // namespace
