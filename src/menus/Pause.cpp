#include "menus/Pause.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Render.h"
#include "progress/LevelGrid.h"
#include "progress/ReloadCurrentLevel.h"

namespace {
void show(engine::ObjectRef& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void Pause::describe(engine::Fields& f) {
    f.field("UI", UI);
    f.field("PauseMenu", PauseMenu);
    f.method("Restart", [this] { Restart(); });
    f.method("Menu", [this] { Menu(); });
    f.method("Contnie", [this] { Contnie(); });
}

void Pause::onStart() {
    show(PauseMenu, false);
    show(UI, true);
    paused = false;
}

// The state is applied again every frame, so while running the time scale is
// held at 1 whatever else set it.
void Pause::update() {
    auto& e = engine();
    if (e.input().getKeyDown(engine::Key::Escape)) paused = !paused;
    // Back from elsewhere, the player finds the game waiting in the pause menu.
    if (e.pauseAsked()) paused = true;
    show(PauseMenu, paused);
    show(UI, !paused);
    e.setTimeScale(paused ? 0.f : 1.f);
    if (auto* cam = e.mainCamera(); cam && cam->camera) cam->camera->listenerEnabled = !paused;
}

// Leaving the scene ends the pause too: the buttons are clicked before this
// frame's update, which would otherwise hand the next scene a time scale of 0.
void Pause::Restart() {
    ReloadCurrentLevel(engine());
    engine().setTimeScale(1);
    paused = false;
}

void Pause::Menu() {
    engine().loadScene(std::string(grid::kMenuScene));
    engine().setTimeScale(1);
    paused = false;
}

void Pause::Contnie() { paused = false; }
