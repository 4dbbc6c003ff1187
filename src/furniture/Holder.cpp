#include "furniture/Holder.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"

void Holder::onCollisionEnter(engine::Collider& other) {
    // Only a landing counts: something bumping the platform from below has its top under it.
    if (other.bounds().max.y > object().position().y) holderOn = true;
}

void Holder::update() {
    if (holderOn) object().animator->setInteger("hold", 1);
}

void Holder::HoldOn() {
    object().animator->setInteger("hold", 1);
    object().translate({0, -2 * engine().deltaTime(), 0});
}

void Holder::ReHold() {
    object().animator->setInteger("hold", 0);
    holderOn = false;
}
