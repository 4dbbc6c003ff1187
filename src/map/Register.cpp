/*
 * Adds the map's two behaviours, PlayerLevel and BuyPrompt, to the engine's registry.
 */
#include "engine/core/Registry.h"
#include "game/Subsystems.h"
#include "map/BuyPrompt.h"
#include "map/PlayerLevel.h"

namespace game {

void register_map(engine::Registry& r) {
    r.add<PlayerLevel>();
    r.add<BuyPrompt>();
}

}  // namespace game
