// Running, facing, the ground test, the jump and the camera.
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Render.h"
#include "hero/Bullet.h"
#include "hero/Player.h"

// Runs after every update, so it sees this frame's ground answer and gun names.
void Player::PlayerMove() {
    if (Hitting || GameEnd || end) return;
    float h = engine().input().axis("Hor");
    if (h != 0) {
        CameraSpeed = 0.05f;
        setInt(RunName, 1);
        setInt(IdleName, 0);
    }
    if (h == 0) {
        CameraSpeed = 0.02f;
        setInt(RunName, 0);
        setInt(IdleName, 1);
    }
    if (h > 0) {
        object().localScale.x = 0.23f;
        Bullet::Dir = 1;
    }
    if (h < 0) {
        object().localScale.x = -0.23f;
        Bullet::Dir = -1;
    }
    object().translate({h * engine().deltaTime() * speed, 0, 0});
}

// Grounded when any of the three points is covered: a hero half over a ledge
// still stands. The blocks read the same answer.
void Player::IsGrownd() {
    bool covered = false;
    for (engine::ObjectRef* p : {&Gpoint, &Gpoint2, &Gpoint3}) {
        if (!*p) continue;
        engine::Vec3 at = (*p)->position();
        if (engine().physics().overlapPoint({at.x, at.y}, groundLayer)) covered = true;
    }
    isTouched = covered;
    NotJumping = isTouched;
}

// Only the frame of the press counts: no held, buffered or double jump.
void Player::jump() {
    auto& in = engine().input();
    bool pressed = in.getKeyDown(engine::Key::Space) || in.buttonDown("Jump");
    if (!pressed || !isTouched || Dead || GameEnd) return;
    jumpPower += engine().deltaTime();
    setInt("Jump", 1);
    if (smokePos) spawnEffect(smoke, smokePos->position(), 0.4);
    NotJumping = false;
    spawnSound(JumpSound);
    if (PlayerRigidBody) PlayerRigidBody->setVelocity({0, jumpPowerLow + jumpPower});
}

// Follows horizontally only, and only once the hero is well away from farobject.
void Player::cameraFollow() {
    const std::string& scene = engine().sceneName();
    if (scene == "Boss1" || scene == "Boss2" || scene == "Boss3") CameraSpeed = 0;
    if (Des > 6 && CameraObject && CameraObjectFollow) {
        engine::Vec3 cam = CameraObject->position();
        engine::Vec3 follow = CameraObjectFollow->position();
        cam.x = engine::lerpClamped(cam.x, follow.x, CameraSpeed);
        cam.z = follow.z - 2;
        CameraObject->setPosition(cam);
    }
}
