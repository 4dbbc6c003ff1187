#pragma once
// A cannon's fire shot: it takes its direction from the cannons' shared flags
// as it starts, flies at a velocity set once, and is gone 8 s later.
#include "engine/core/Behaviour.h"

class Fire : public engine::Behaviour {
    TI_BEHAVIOUR(Fire)
public:
    void onStart() override;
    void update() override;
};
