#pragma once
// An engine on the hero fixture: a flat strip of ground ending in a ledge at
// x = 60, the hero standing at x = 10, the level end at x = 40 (see
// tests/fixtures/hero/make_scenes.py). The game's own hero, HUD, camera,
// music, bullet, effect, sound and block templates and their animators are copied in,
// so the tests run the very level data the levels use; hazards and pickups
// are plain tagged triggers that the tests spawn where they need them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../engine/Driver.h"
#include "../engine/Fixture.h"
#include "engine/ads/Ads.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/render/Hud.h"
#include "engine/physics/Physics.h"
#include "engine/core/Registry.h"
#include "furniture/SolidBoxScript.h"
#include "game/Game.h"
#include "hero/Bullet.h"
#include "hero/Player.h"
#include "menus/admobcontroler.h"
#include "progress/ControlGame.h"

namespace herotest {

// What a strike reaches calls UnHit on the hero, as trolls and boxes will;
// this fixture target stands in for them until they exist.
struct Struck : engine::Behaviour {
    TI_BEHAVIOUR(Struck)
    void onTriggerEnter(engine::Collider& other) override {
        if (other.object().tag != "hit") return;
        if (engine::Object* hero = engine().findWithTag("Player")) hero->behaviour<Player>()->UnHit();
    }
};

// Headless runs have no sound device; this output takes its place and notes
// every clip the audio model starts.
struct Heard : engine::AudioOutput {
    std::vector<std::string> clips;
    void sync(engine::Engine& e) override {
        for (auto& o : e.objects())
            if (o->audio && o->audio->startRequested) {
                if (!o->audio->loop) clips.push_back(o->audio->clip);
                o->audio->startRequested = false;
            }
    }
    void stopped(engine::AudioSource&) override {}
    std::vector<std::string> take() {
        auto out = std::move(clips);
        clips.clear();
        return out;
    }
};

inline const std::string& assetFolder() {
    static const std::string dir = [] {
        namespace fs = std::filesystem;
        std::string d = fixture::tempDir("hero-assets");
        fs::copy(TI_FIXTURE_DIR "/hero", d, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const std::string game = TI_SOURCE_DIR "/assets";
        for (const char* t : {"Hero", "LevelHud", "Camera", "Music", "Bullet", "Smoke", "CoinUp", "SndJump", "SndCoin",
                              "SndHurt", "SndDeath", "SndLose", "SndShot", "Box", "BoxPieces", "CoinBlock", "CoinBlock10", "BlockCoinUp"})
            fs::copy_file(game + "/templates/" + t + ".json", d + "/templates/" + t + ".json", fs::copy_options::overwrite_existing);
        for (const char* a : {"hero.json", "smoke.json", "boxpieces.json", "coinblock.json", "coinblock10.json"})
            fs::copy_file(game + "/animations/" + a, d + "/animations/" + a, fs::copy_options::overwrite_existing);
        return d;
    }();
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
    SolidBoxScript::BoxCount = 0;
    ControlGame::Coins = 0;
}

inline constexpr const char* kHurt = "sounds/hurt.ogg";
inline constexpr const char* kDeath = "sounds/death.ogg";
inline constexpr const char* kLose = "sounds/lose.ogg";
inline constexpr const char* kJump = "sounds/jump.ogg";
inline constexpr const char* kShot = "sounds/shot.ogg";

struct World : fixture::Driver {
    Heard heard;

    explicit World(bool withClassWide = true) {
        if (withClassWide) freshRun();
        game::registerBehaviours(registry);
        registry.add<Struck>();
        start(assetFolder());
        engine->setAudioOutput(&heard);
    }
    ~World() { freshRun(); }

    void load(const std::string& scene = "Level1") { Driver::load(scene); }

    engine::Object& hero() {
        engine::Object* o = engine->findWithTag("Player");
        if (!o) throw std::runtime_error("no hero in " + engine->sceneName());
        return *o;
    }
    Player& player() { return *hero().behaviour<Player>(); }
    engine::Animator& anim() { return *hero().animator; }
    engine::Body& body() { return *hero().body; }
    engine::Vec3 at() { return hero().position(); }

    std::string text(const std::string& hudName) { return obj("/Hud/UI/" + hudName).hud->text->text; }
    bool shown(const std::string& path) { return obj(path).activeInHierarchy(); }
    bool hudShown(const std::string& hudName) { return shown("/Hud/UI/" + hudName); }
    float health() { return obj("/Hud/UI/HealthFill").hud->image->fill * 100; }

    // Right where the hero stands: it touches in the next physics step.
    engine::Object* spawnOnHero(const std::string& templ) { return spawn(templ, at()); }

    int count(const std::string& name) {
        int n = 0;
        for (auto& o : engine->objects()) n += o->name == name;
        return n;
    }

    // Controls, applied at the start of the next frame.
    void button(const char* b, bool down) { engine->input().buttonEvent(b, down); }
    void axis(float v) { engine->input().axisEvent("Hor", v); }
    // Down for one frame, up in the next.
    void tapKey(const char* k) {
        key(k, true);
        frame();
        key(k, false);
        frame();
    }

    // Lets the hero settle on the ground after the scene has loaded.
    void settle() {
        frames(25);
        ASSERT_TRUE(player().isTouched) << "the hero should stand on the fixture's ground";
        heard.take();
    }
    void teleport(engine::Vec3 p) {
        hero().setPosition(p);
        body().setVelocity({0, 0});
    }
};

}  // namespace herotest
