#pragma once
// The splash scene: shows the game's name for a moment, then opens the island menu.
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

class start : public engine::Behaviour {
    TI_BEHAVIOUR(start)
public:
    void describe(engine::Fields& f) override;
    void onLoad() override;
    void onStart() override;

    void StartGame();
};
