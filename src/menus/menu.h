#pragma once
// The island menu: three island buttons, enabled by the bosses beaten so far,
// and quitting by the exit button or by Escape held for a second, with a sign.
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/render/Hud.h"

class menu : public engine::Behaviour {
    TI_BEHAVIOUR(menu)
public:
    engine::Ref<engine::HudButton> Island1;
    engine::Ref<engine::HudButton> Island2;
    engine::Ref<engine::HudButton> Island3;
    // The hold-to-quit sign, shown while Escape is held, its child "Fill"
    // filling up to the moment the game quits (the scene may leave it out).
    engine::ObjectRef QuitHold;
    static constexpr float kQuitHoldSeconds = 1.0f;

    void describe(engine::Fields& f) override;
    void onLoad() override;
    void onStart() override;
    void update() override;

    void one();
    void Tow();
    void Three();
    void Exit();

    // "islands" in the trace: the island buttons usable now, as "1--", "12-", "123".
    static void addTraceHook(engine::Engine& engine);

private:
    void openIsland(int island);

    // Escape was already down when the menu opened (pressed on a map to come
    // back here): that hold must not quit the game.
    bool escapeCarriedIn = false;
    float escapeHeld = 0;  // seconds of the current hold
};
