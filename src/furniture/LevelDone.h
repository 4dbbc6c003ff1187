#pragma once
// On the level end: when the hero reaches it, shows that the level is done
// and what it earned, for the 3 s before the island menu returns. It only
// reads the hero's counters; the level end itself stays the hero's.
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/render/Hud.h"

class LevelDone : public engine::Behaviour {
    TI_BEHAVIOUR(LevelDone)
public:
    engine::ObjectRef Panel;               // hidden until the hero arrives
    engine::Ref<engine::HudText> Earned;   // "+12 coins"

    void describe(engine::Fields& f) override;
    void onTriggerEnter(engine::Collider& other) override;
};
