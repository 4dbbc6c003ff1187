#pragma once
// A platform that sinks a little under whatever lands on it. A landing asks for
// the "hold" clip; the clip's events sink it (HoldOn) and end the hold (ReHold).
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/physics/Physics.h"

class Holder : public engine::Behaviour {
    TI_BEHAVIOUR(Holder)
public:
    void describe(engine::Fields& f) override {
        f.method("HoldOn", [this] { HoldOn(); });
        f.method("ReHold", [this] { ReHold(); });
    }
    void onCollisionEnter(engine::Collider& other) override;
    void update() override;
    void HoldOn();
    void ReHold();

private:
    bool holderOn = false;
};
