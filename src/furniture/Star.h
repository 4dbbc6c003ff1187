#pragma once
// A star pickup floating up and down between the turn markers "Start" (below)
// and "End" (above) while its picture spins. The hero collects it by its tag.
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/physics/Physics.h"

class Star : public engine::Behaviour {
    TI_BEHAVIOUR(Star)
public:
    engine::ObjectRef StarObject;

    void describe(engine::Fields& f) override { f.field("StarObject", StarObject); }
    void onStart() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    int dir = 0;
    bool Up = true;
    bool Down = false;
    float speed = 0;
};
