#pragma once
// A control hint where the player first needs it: a HUD text that names the
// keys, the on-screen controls or the gamepad's buttons, whichever the player
// used last, for a few seconds. It shows once a run (by its name): from the
// scene's start, or from the moment the object `After` first shows (the gun
// button, the stick's picture).
#include <set>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/render/Hud.h"

class Hint : public engine::Behaviour {
    TI_BEHAVIOUR(Hint)
public:
    std::string keys, touch, pad;
    float seconds = 6;
    engine::ObjectRef After;  // unset: from the scene's start

    void describe(engine::Fields& f) override;
    void onStart() override;
    void update() override;

    // The hints shown so far in this run (a new run, a test, starts afresh).
    static std::set<std::string> Shown;

private:
    float left_ = -1;  // seconds still shown; -1 not begun
};
