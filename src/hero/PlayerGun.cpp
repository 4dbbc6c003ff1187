// The gun: shots, the shot effect and the armed state.
#include "engine/core/Engine.h"
#include "hero/Player.h"

namespace {
void show(engine::ObjectRef& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

// One shot per press; the flash stays until fire is let go.
void Player::GunFire() {
    auto& in = engine().input();
    bool fire = in.getKeyDown(engine::Key::E) || in.buttonDown("Fire");
    if (GunCount >= 1 && OnGun && !Hitting && fire) {
        show(GunEffect, true);
        if (FirePos) engine().spawn(BulletP, FirePos->position(), FirePos->rotation());
        spawnSound(fireSound);
        GunCount = GunCount - 1;
    }
    if (OnGun && (in.getKeyUp(engine::Key::E) || in.buttonUp("Fire"))) show(GunEffect, false);
}

void Player::gunState() {
    if (OnGun) {
        IdleName = "IdleRun";
        RunName = "GunRun";
        if (PlayerAnimator) PlayerAnimator->setBool("Gun", true);
        if (GunButten) GunButten.object()->setActive(true);
    }
    if (GunCount < 1) {
        OnGun = false;
        gunOff();
    }
    if (!OnGun) gunOff();
}

void Player::gunOff() {
    IdleName = "Idle";
    RunName = "run";
    if (PlayerAnimator) PlayerAnimator->setBool("Gun", false);
    show(GunEffect, false);
    if (GunButten) GunButten.object()->setActive(false);
}
