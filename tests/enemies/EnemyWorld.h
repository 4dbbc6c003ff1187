#pragma once
// An engine on the enemy fixture (tests/fixtures/enemies/make_scenes.py) and
// the hero fixture's "Level1" (a hero standing at x = 10 on flat ground), with
// every template and animator of the game copied in, so the tests run the
// very enemies, effects and markers that the levels place.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../engine/Driver.h"
#include "../engine/Fixture.h"
#include "enemies/FireCannon.h"
#include "enemies/Rock.h"
#include "engine/animation/Animator.h"
#include "engine/render/Hud.h"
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

struct World : fixture::Driver {
    explicit World(const std::string& scene, uint64_t seed = 1) {
        freshRun();
        game::registerBehaviours(registry);
        start(assetFolder(), seed);
        load(scene);
    }
    ~World() { freshRun(); }

    // Live (not yet destroyed) objects of that name.
    int count(const std::string& name) {
        int n = 0;
        for (auto& o : engine->objects()) n += o->name == name && !o->destroyed;
        return n;
    }

    engine::Object& hero() { return *engine->findWithTag("Player"); }
    Player& player() { return *hero().behaviour<Player>(); }
    std::string hud(const std::string& name) { return obj("/Hud/UI/" + name).hud->text->text; }
    void tapKey(const char* k) {
        key(k, true);
        frame();
        key(k, false);
    }
};

}  // namespace enemytest
