#pragma once
// A tree that slides off towards positive x for the rest of the level once the
// hero has bumped into it.
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/physics/Physics.h"

class tree : public engine::Behaviour {
    TI_BEHAVIOUR(tree)
public:
    void onCollisionEnter(engine::Collider& other) override;
    void update() override;

private:
    bool On = false;
};
