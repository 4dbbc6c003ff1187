/*
 * Asks the grid whether the current scene can be reloaded and loads it only then.
 */
#include "progress/ReloadCurrentLevel.h"

#include "progress/LevelGrid.h"

void ReloadCurrentLevel(engine::Engine& engine) {
    if (auto scene = grid::sceneToReload(engine.sceneName())) engine.loadScene(*scene);
}
