/*
 * Adds the hero and bullet behaviours to the engine's registry.
 */
#include "game/Subsystems.h"
#include "hero/Bullet.h"
#include "hero/Player.h"

namespace game {

void register_hero(engine::Registry& r) {
    r.add<Player>();
    r.add<Bullet>();
}

}  // namespace game
