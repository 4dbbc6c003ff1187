#pragma once
// The settings screen, from the island menu: music and effects volume, full
// screen, on-screen controls. Each change is applied at once and written to
// the data folder beside the save; Back, Escape or the pad's B return to the menu.
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/render/Hud.h"

class Settings : public engine::Behaviour {
    TI_BEHAVIOUR(Settings)
public:
    engine::Ref<engine::HudText> MusicText;
    engine::Ref<engine::HudText> EffectsText;
    engine::Ref<engine::HudText> FullText;
    engine::Ref<engine::HudText> ControlsText;

    void describe(engine::Fields& f) override;
    void onLoad() override;
    void update() override;

    void MusicDown() { music(-1); }
    void MusicUp() { music(1); }
    void EffectsDown() { effects(-1); }
    void EffectsUp() { effects(1); }
    void FullScreen();
    void Controls();
    void Back();

private:
    void music(int by);
    void effects(int by);
    void changed();
};
