#pragma once
// A rock that falls by its own body; it only tests, every frame, whether its
// position lies inside ground.
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

class FallRock : public engine::Behaviour {
    TI_BEHAVIOUR(FallRock)
private:
    bool isTouched = false;

public:
    engine::LayerMask groundLayer;

    void describe(engine::Fields& f) override { f.field("groundLayer", groundLayer); }
    void update() override;
};
