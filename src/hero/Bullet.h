#pragma once
// The hero's bullet: flies straight the way the hero last turned, falls after
// half a second. What it hits destroys it.
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

class Bullet : public engine::Behaviour {
    TI_BEHAVIOUR(Bullet)

    // The way the next bullet goes: +1 right, -1 left. Written by the hero at every turn.
    static int Dir;

    void onStart() override;
    void update() override;

private:
    engine::Sequence Down();

    int DirLocal = 0;
    [[maybe_unused]] int DirY = 0;  // nothing reads it
};
