#include "enemies/Fire.h"

#include "enemies/FireCannon.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

// The speed is 100 x the frame time of the shot's first frame: 2 units/s at 50 frames a second.
void Fire::onStart() {
    engine::Object& o = object();
    float dt = engine().deltaTime();
    if (FireCannon::Right) {
        o.body->setVelocity({-100 * dt, 0});
        o.localScale = {0.1f, 0.1f, 0.1f};
    }
    if (FireCannon::left) {
        o.body->setVelocity({100 * dt, 0});
        o.localScale = {0.1f, -0.1f, 0.1f};
    }
}

// Asked every frame; only the first request counts, so the shot goes 8 s after its first frame.
void Fire::update() { engine().destroy(&object(), 8); }
