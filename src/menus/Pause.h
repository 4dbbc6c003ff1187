#pragma once
// The pause menu of every level and boss scene: Escape pauses and resumes; the
// menu's buttons restart the level, go back to the island menu or continue.
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

class Pause : public engine::Behaviour {
    TI_BEHAVIOUR(Pause)
public:
    engine::ObjectRef UI;
    engine::ObjectRef PauseMenu;

    void describe(engine::Fields& f) override;
    void onStart() override;
    void update() override;

    void Restart();
    void Menu();
    void Contnie();

    bool isPaused() const { return paused; }

private:
    bool paused = false;
};
