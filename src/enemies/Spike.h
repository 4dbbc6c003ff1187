#pragma once
// Moving spikes: they slide along their own x axis between the markers "Start"
// and "End" at a speed drawn once per spike. The harm is the hero's own rule
// for the tag "Spike"; a spike turned a quarter moves up and down.
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/physics/Physics.h"

class Spike : public engine::Behaviour {
    TI_BEHAVIOUR(Spike)
public:
    engine::ObjectRef Spikes;  // the spikes' picture; the behaviour does not use it

private:
    int Turn = 0;   // -2 towards negative x, +2 towards positive x
    int speed = 2;  // 1 or 2, drawn at start
    bool Left = true;
    bool Right = false;

public:
    void describe(engine::Fields& f) override { f.field("Spikes", Spikes); }
    void onStart() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
};
