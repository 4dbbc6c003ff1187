#include "game/Game.h"

#include "game/Subsystems.h"

namespace game {

void registerBehaviours(engine::Registry& registry) {
    register_progress(registry);
    register_hero(registry);
    register_map(registry);
    register_furniture(registry);
    register_menus(registry);
}

void boot(engine::Engine& engine) {
    (void)engine;
}

}  // namespace game
