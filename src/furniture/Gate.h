#pragma once
// The level's exit gate. Reached by the hero's "Gatee" key with every diamond
// of the level collected, it opens, lets the hero through and starts the walk
// to the level end.
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/physics/Physics.h"

class Gate : public engine::Behaviour {
    TI_BEHAVIOUR(Gate)
public:
    engine::ObjectRef GateCollider;

    void describe(engine::Fields& f) override { f.field("GateCollider", GateCollider); }
    void onTriggerEnter(engine::Collider& other) override;
};
