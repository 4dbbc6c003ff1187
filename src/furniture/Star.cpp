/*
 * Moves the object up and down between triggers tagged Start and End while StarObject spins.
 */
#include "furniture/Star.h"

#include "engine/core/Engine.h"
#include "progress/LevelGrid.h"

void Star::onStart() {
    // The upper bound is excluded: whole speeds from 5 to 9.
    speed = static_cast<float>(engine().random().range(5, 10));
    Up = true;
    Down = false;
}

void Star::update() {
    if (Up) dir = 1;
    if (Down) dir = -1;
    float dt = engine().deltaTime();
    StarObject->setRotation(StarObject->rotation() + engine::Vec3{0, 0, 300 * dt});
    // At speed 6 going down, a 0.02 s frame moves it by -0.12.
    object().translate({0, dt * (speed * dir), 0});
}

void Star::onTriggerEnter(engine::Collider& other) {
    if (other.object().tag == grid::tag::Start) {
        engine().log().line("eee");
        Up = true;
        Down = false;
    }
    if (other.object().tag == grid::tag::End) {
        Up = false;
        Down = true;
        engine().log().line("eee");
    }
}
