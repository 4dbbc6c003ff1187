#pragma once
// The mute toggle: while its HUD toggle is on, the game is silent.
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/render/Hud.h"

class Sound : public engine::Behaviour {
    TI_BEHAVIOUR(Sound)
public:
    engine::Ref<engine::HudToggle> AudioOn;

    void onStart() override;
    void update() override;
};
