// Damage, the hurt state, death and restart, and the level end.
#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "hero/Player.h"
#include "menus/admobcontroler.h"
#include "progress/ControlGame.h"
#include "progress/LevelGrid.h"
#include "progress/ReloadCurrentLevel.h"

// ---- contact rules ----

void Player::enemyHit() {
    if (EnemyHit || StarOn) return;
    Health = Health - 20;
    if (Health >= 20) spawnSound(AhSound);
    if (Health < 20) {
        spawnSound(DeathSound);
        spawnSound(LoseSound);
    }
    EnemyHit = true;
    start(EnemyHitRetrun());
}

// Neither the star nor the hurt state keeps water out.
void Player::drown() {
    spawnSound(DeathSound);
    spawnSound(LoseSound);
    Health = 0;
}

// Only from the ground; while hurt it still throws, but does no harm.
void Player::spikeThrow() {
    if (StarOn || !isTouched) return;
    setInt("Jump", 1);
    NotJumping = false;
    if (PlayerRigidBody) PlayerRigidBody->setVelocity({0, 20});
    setInt(IdleName, 0);
    setInt("land", 0);
    if (!EnemyHit) {
        Health = Health - 20;
        spawnSound(AhSound);
        EnemyHit = true;
        start(EnemyHitRetrun());
    }
}

// The rock then passes through the hero it has crushed.
void Player::crushedBy(engine::Object& rock) {
    Health = 0;
    engine().physics().ignoreCollision(rock.firstCollider(), object().firstCollider());
}

void Player::levelEnd() {
    GameEnd = false;
    end = true;
    ControlGame::AddCoins(CoinsCount);
    setInt(IdleName, 1);
    setInt(RunName, 0);
    start(ReStartGame());
}

// ---- frame steps 8 and 10 ----

void Player::Death() {
    if (Health > 0 || Dead) return;
    if (DeadPic) DeadPic.object()->setActive(true);
    start(ReStart());
    OnGun = false;
    Dead = true;
    setInt("Dead", 1);
    if (admobcontroler::instance) admobcontroler::instance->showIntersisial();
}

void Player::musicFade() {
    if (!GameSound || !GameSound->audio) return;
    auto& music = *GameSound->audio;
    music.volume = std::max(0.0f, music.volume - 0.1f * engine().deltaTime());
}

// ---- timed sequences ----

engine::Sequence Player::EnemyHitRetrun() {
    co_await engine::wait(2);
    EnemyHit = false;
}

engine::Sequence Player::ReStart() {
    co_await engine::wait(3);
    ReloadCurrentLevel(engine());
}

engine::Sequence Player::ReStartGame() {
    co_await engine::wait(3);
    engine().loadScene(std::string(grid::kMenuScene));
}

// One starts every frame of the walk, so the hero stands for 2 s, then moves
// 0.1 units in every frame after.
engine::Sequence Player::GameEndWait() {
    setInt(IdleName, 1);
    setInt(RunName, 0);
    co_await engine::wait(2);
    if (!end && CEnd) object().setPosition(engine::moveTowards(object().position(), CEnd->position(), 0.1f));
    setInt(IdleName, 0);
    setInt(RunName, 1);
}
