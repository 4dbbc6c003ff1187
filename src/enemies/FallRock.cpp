/*
 * Asks physics each frame for a groundLayer collider at the rock's position, logging while one is
 * there.
 */
#include "enemies/FallRock.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

void FallRock::update() {
    engine::Vec3 p = object().position();
    isTouched = engine().physics().overlapPoint({p.x, p.y}, groundLayer) != nullptr;
    if (isTouched) engine().log().line("teg");
}
