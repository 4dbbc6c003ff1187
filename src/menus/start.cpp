/*
 * Asks for an 800 by 400 display on load, then waits three seconds before StartGame loads the menu
 * scene.
 */
#include "menus/start.h"

#include <string>

#include "engine/core/Engine.h"
#include "progress/LevelGrid.h"

namespace {
constexpr double kSplashSeconds = 3;
}

void start::describe(engine::Fields& f) { f.method("StartGame", [this] { StartGame(); }); }

void start::onLoad() { engine().requestDisplay(800, 400, true); }

void start::onStart() { invoke("StartGame", kSplashSeconds); }

void start::StartGame() { engine().loadScene(std::string(grid::kMenuScene)); }
