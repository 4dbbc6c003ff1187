#pragma once
#include "engine/core/Engine.h"

// Loads the current level or boss scene again; does nothing in any other scene.
void ReloadCurrentLevel(engine::Engine& engine);
