#pragma once
// A breakable box: it breaks into pieces with a puff of smoke when the hero
// jumps into it from below, when the stick strike or a bullet reaches it, or
// when a rolling rock runs into it. Breaking is final.
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

class Box : public engine::Behaviour {
    TI_BEHAVIOUR(Box)
public:
    engine::TemplateRef BoxPreck;  // the broken pieces
    engine::TemplateRef boxSmoke;  // always the resource template "hit"

    void describe(engine::Fields& f) override;
    void onStart() override;
    void onCollisionEnter(engine::Collider& other) override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    [[maybe_unused]] engine::ObjectRef Playerss;  // part of the model, read by nothing
    bool broken = false;
    void spawnPieces();
    void breakBox();
};
