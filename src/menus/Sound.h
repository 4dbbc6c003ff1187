#pragma once
// The mute toggle: while its HUD toggle is on, the game is silent.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Hud.h"

class Sound : public engine::Behaviour {
    TI_BEHAVIOUR(Sound)
public:
    engine::Ref<engine::HudToggle> AudioOn;

    void onStart() override;
    void update() override;
};
