#pragma once
// An engine on the enemy fixture (tests/fixtures/enemies/make_scenes.py) and
// the hero fixture's "Level1" (a hero standing at x = 10 on flat ground), with
// every template and animator of the game copied in, so the tests run the
// very enemies, effects and markers that the levels place.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "../engine/Fixture.h"
#include "../engine/TempDir.h"
#include "enemies/FireCannon.h"
#include "enemies/Rock.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/render/Hud.h"
#include "engine/core/Registry.h"
#include "game/Game.h"
#include "hero/Bullet.h"
#include "hero/Player.h"

namespace enemytest {

inline const std::string& assetFolder() {
    static const std::string dir = fixture::withGameObjects("enemy-assets", {"hero", "enemies"});
    return dir;
}

// The class-wide fields as a fresh run of the program starts them.
inline void freshRun() {
    Player::GameEnd = false;
    Player::DimondCound = 0;
    Player::CoinsCount = 0;
    Player::NotJumping = true;
    Player::OnGun = false;
    Bullet::Dir = 1;
    FireCannon::left = false;
    FireCannon::Right = false;
    Rock::Run = false;
}

inline constexpr float kFrame = 0.02f;

struct World {
    engine::Registry registry;
    TempDir data;
    std::unique_ptr<engine::Engine> engine;

    explicit World(const std::string& scene, uint64_t seed = 1) {
        freshRun();
        game::registerBehaviours(registry);
        engine::Engine::Options o;
        o.assetDir = assetFolder();
        o.dataDir = data.path();
        o.seed = seed;
        engine = std::make_unique<engine::Engine>(registry, o);
        engine->log().echo = false;
        std::string err;
        EXPECT_TRUE(engine->loadSceneNow(scene, &err)) << err;
    }
    ~World() { freshRun(); }
    engine::Engine* operator->() { return engine.get(); }

    void frame() { engine->frame(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->frame();
    }
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 50))); }

    engine::Object& obj(const std::string& name) {
        engine::Object* o = engine->find(name);
        if (!o) throw std::runtime_error("no object " + name + " in " + engine->sceneName());
        return *o;
    }
    engine::Object* spawn(const std::string& templ, engine::Vec3 pos, std::optional<engine::Vec3> rot = engine::Vec3{}) {
        std::string err;
        auto t = engine->loadTemplate(templ, &err);
        EXPECT_TRUE(t) << err;
        return engine->spawn(t, pos, rot);
    }
    // Live (not yet destroyed) objects of that name.
    int count(const std::string& name) {
        int n = 0;
        for (auto& o : engine->objects()) n += o->name == name && !o->destroyed;
        return n;
    }
    int logged(const std::string& line) const {
        int n = 0;
        for (auto& l : engine->log().lines) n += l == line;
        return n;
    }

    engine::Object& hero() { return *engine->findWithTag("Player"); }
    Player& player() { return *hero().behaviour<Player>(); }
    std::string hud(const std::string& name) { return obj("/Hud/UI/" + name).hud->text->text; }
    void key(const char* k, bool down) { engine->input().keyEvent(k, down); }
    void tapKey(const char* k) {
        key(k, true);
        frame();
        key(k, false);
    }
};

}  // namespace enemytest
