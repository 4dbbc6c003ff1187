#pragma once
// Ground that swallows enemies: whatever tagged "Enemy" touches it is
// destroyed, and a hit effect is left where it was. Everything else passes.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Physics.h"

class earth : public engine::Behaviour {
    TI_BEHAVIOUR(earth)
public:
    engine::TemplateRef hit;

    void describe(engine::Fields& f) override { f.field("hit", hit); }
    void onTriggerEnter(engine::Collider& other) override;
};
