#include "game/Game.h"

namespace game {

void registerBehaviours(engine::Registry& registry) {
    (void)registry;
}

void boot(engine::Engine& engine) {
    (void)engine;
}

}  // namespace game
