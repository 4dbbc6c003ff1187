#pragma once
// The game's entry: its behaviour classes and what every run makes first.
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"

namespace game {

// The first scene of the game (the splash).
inline constexpr const char* kFirstScene = "Splash";

void registerBehaviours(engine::Registry& registry);
// Made at the start of every run, before the first scene's objects: the
// objects that live for the whole run (the progress store, the advert controller).
void boot(engine::Engine& engine);

}  // namespace game
