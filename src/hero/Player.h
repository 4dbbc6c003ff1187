#pragma once
// The hero of a level or boss scene: controls, movement and the ground test,
// pickups, the stick, damage, death and restart, the walk out through the
// level end, the gun, the HUD and the camera.
//
// One class over several files: Player.cpp (hooks and the frame cycle),
// PlayerMove.cpp, PlayerPickups.cpp, PlayerDamage.cpp, PlayerGun.cpp.
//
// Fields keep the order the design lists them in; the scene sets the public
// ones, the rest is the hero's own state. A few (MaxCoins, HolderLayer,
// JumpName, CameraFollow, Hittid, isSpace, GrowndHit, OnHolder, IsJumping)
// are part of that model but read by nothing.
#include <optional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/render/Hud.h"
#include "engine/physics/Physics.h"

class Player : public engine::Behaviour {
    TI_BEHAVIOUR(Player)

    // Shared with the gate, the blocks and the level end; they outlive scenes.
    static bool GameEnd;
    static int DimondCound;
    static int DimoundMax;
    static bool OnHolder;
    static int CoinsCount;
    static bool NotJumping;
    static bool IsJumping;
    static bool OnGun;

    engine::ObjectRef CEnd;
    engine::TemplateRef smoke;
    engine::ObjectRef smokePos;
    int MaxCoins = 40;
    engine::ObjectRef FetherIcon;
    engine::ObjectRef StarIcon;
    engine::Ref<engine::HudText> FatherCountText;
    engine::Ref<engine::HudText> starCountText;
    engine::ObjectRef FetherImage;
    engine::ObjectRef starImage;

private:
    float FetherCount = 20;
    float StarCount = 20;

public:
    engine::ObjectRef SteckImage;
    engine::Ref<engine::HudText> SteckCountText;
    bool Hitting = false;
    engine::Ref<engine::HudImage> GunButten;
    engine::Ref<engine::HudText> DimoundCountText;
    engine::Ref<engine::HudText> GunCountText;

private:
    int GunCount = 12;

public:
    engine::ObjectRef CameraObject;
    engine::ObjectRef farobject;
    engine::ObjectRef CameraObjectFollow;
    engine::ObjectRef GunEffect;

private:
    float Health = 100;

public:
    engine::Ref<engine::HudImage> HealthBar;
    engine::Ref<engine::HudImage> DeadPic;

private:
    float Des = 0;
    std::string IdleName;
    std::string RunName;
    [[maybe_unused]] std::string JumpName;

public:
    engine::Ref<engine::Animator> PlayerAnimator;
    engine::Ref<engine::Body> PlayerRigidBody;
    engine::Ref<engine::HudText> CoinCountText;
    float speed = 5;
    engine::LayerMask groundLayer;
    engine::LayerMask HolderLayer;
    engine::ObjectRef Gpoint, Gpoint2, Gpoint3;
    bool isTouched = false;

private:
    bool Dead = false;
    bool FetherOn = false;
    bool StarOn = false;
    float CameraSpeed = 0.02f;
    [[maybe_unused]] bool CameraFollow = false;
    float jumpPower = 0;
    float jumpPowerLow = 16;
    [[maybe_unused]] float Hittid = 0;
    [[maybe_unused]] bool isSpace = true;
    bool EnemyHit = false;
    bool Steck = false;
    int steckCount = 20;

public:
    engine::TemplateRef CoinUpObject;
    engine::TemplateRef AhSound;
    engine::TemplateRef DeathSound;
    engine::ObjectRef GameSound;
    engine::TemplateRef LoseSound;
    engine::TemplateRef JumpSound;
    engine::TemplateRef fireSound;

private:
    bool end = false;

public:
    engine::TemplateRef BulletP;
    engine::ObjectRef FirePos;

private:
    [[maybe_unused]] std::optional<engine::Physics::RayHit> GrowndHit;

public:
    void describe(engine::Fields& f) override;
    void onLoad() override;
    void onStart() override;
    void update() override;
    void lateUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(engine::Collider& other) override;

    // Ends a stick strike; called by whatever the strike reaches.
    void UnHit();

    // Adds the hero's state to a line of the run's trace (HeroTrace.cpp).
    void trace(engine::TraceRow& row) const;
    // Makes every trace line carry the state of the current scene's hero.
    static void addTraceHook(engine::Engine& engine);

private:
    // Movement and the jump (PlayerMove.cpp).
    void PlayerMove();
    void IsGrownd();
    void jump();
    void cameraFollow();

    // Pickups, countdowns and the stick (PlayerPickups.cpp).
    void starPower();
    void feather();
    void stick();
    void FetherD();
    void starD();
    // The end of the strike clip: ends a strike that reached nothing.
    void StrikeEnd();
    void takeSteck(engine::Object& o);
    void takeDimound(engine::Object& o);
    void takeGun(engine::Object& o);
    void takeFether(engine::Object& o);
    void takeStar(engine::Object& o);
    void takeCoin(engine::Object& o);
    void springBounce(engine::Object& spring);

    // Damage, death, restart and the level end (PlayerDamage.cpp).
    void enemyHit();
    void drown();
    void spikeThrow();
    void crushedBy(engine::Object& rock);
    void levelEnd();
    void Death();
    void musicFade();
    engine::Sequence EnemyHitRetrun();
    engine::Sequence ReStart();
    engine::Sequence ReStartGame();
    engine::Sequence GameEndWait();

    // The gun (PlayerGun.cpp).
    void GunFire();
    void gunState();
    void gunOff();

    // Shared helpers (Player.cpp).
    void setInt(const std::string& param, int v);
    void spawnSound(const engine::TemplateRef& sound);
    void spawnEffect(const engine::TemplateRef& effect, engine::Vec3 at, double lifetime);
};
