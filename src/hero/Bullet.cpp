#include "hero/Bullet.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

int Bullet::Dir = 1;

// A force that acts for one physics step, so the launch speed is
// 600 x step / mass.
void Bullet::onStart() {
    DirLocal = Dir;
    object().body->setGravityScale(0);
    object().body->addForce({10.0f * 60 * DirLocal, 0});
}

// A new Down every frame; only the first one changes anything.
void Bullet::update() { start(Down()); }

engine::Sequence Bullet::Down() {
    co_await engine::wait(0.5);
    object().body->setGravityScale(1);
}
