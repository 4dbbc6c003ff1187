#pragma once
// The switch of the rolling rocks. An animation of its own object calls
// StartRun (after a delay, or when its clip reaches an event).
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

class Run : public engine::Behaviour {
    TI_BEHAVIOUR(Run)
public:
    void describe(engine::Fields& f) override { f.method("StartRun", [this] { StartRun(); }); }
    void StartRun();
};
