#pragma once
// A rolling rock. One switch for every rock of the run: while Rock::Run is on
// each rock is driven towards +x and does not fall; every rock that starts
// turns it off, halting them all until the switch is thrown again.
#include "engine/core/Behaviour.h"

class Rock : public engine::Behaviour {
    TI_BEHAVIOUR(Rock)
public:
    static bool Run;

    void onStart() override;
    void update() override;
};
