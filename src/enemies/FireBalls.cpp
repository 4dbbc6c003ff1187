/*
 * Draws the spin speed at start, then turns the object by speed times frame time.
 */
#include "enemies/FireBalls.h"

#include "engine/core/Engine.h"

void FireBalls::onStart() { Speed = static_cast<float>(engine().random().range(80, 200)); }

void FireBalls::update() { object().setRotation(object().rotation() + engine::Vec3{0, 0, Speed * engine().deltaTime()}); }
