#pragma once
// The island menu: three island buttons, enabled by the bosses beaten so far,
// and quitting by the exit button or a held Escape.
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/render/Hud.h"

class menu : public engine::Behaviour {
    TI_BEHAVIOUR(menu)
public:
    engine::Ref<engine::HudButton> Island1;
    engine::Ref<engine::HudButton> Island2;
    engine::Ref<engine::HudButton> Island3;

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
};
