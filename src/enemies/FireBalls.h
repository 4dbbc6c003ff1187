#pragma once
// A fireball that spins about its centre at a speed drawn once, 80 to 199
// degrees a second. It hurts the hero by its tag.
#include "engine/core/Behaviour.h"

class FireBalls : public engine::Behaviour {
    TI_BEHAVIOUR(FireBalls)
    void onStart() override;
    void update() override;

private:
    float Speed = 0;  // degrees per second
};
