#pragma once
// Ground that swallows enemies: whatever tagged "Enemy" touches it is
// destroyed, and a hit effect is left where it was. Everything else passes.
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/physics/Physics.h"

class earth : public engine::Behaviour {
    TI_BEHAVIOUR(earth)
public:
    engine::TemplateRef hit;

    void describe(engine::Fields& f) override { f.field("hit", hit); }
    void onTriggerEnter(engine::Collider& other) override;
};
