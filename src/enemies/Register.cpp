/*
 * Adds the enemy and hazard classes to the registry, from which the loader makes behaviours by the
 * class names in templates; a name the registry does not know is refused there as an unknown
 * behaviour.
 */
#include "enemies/Boss.h"
#include "enemies/BossRock.h"
#include "enemies/FallRock.h"
#include "enemies/Fire.h"
#include "enemies/FireBalls.h"
#include "enemies/FireCannon.h"
#include "enemies/Rock.h"
#include "enemies/Run.h"
#include "enemies/Spike.h"
#include "enemies/Troll.h"
#include "enemies/earth.h"
#include "engine/core/Registry.h"
#include "game/Subsystems.h"

namespace game {

// Enemies and hazards; one line per behaviour class.
void register_enemies(engine::Registry& r) {
    r.add<Troll>();
    r.add<Spike>();
    r.add<FireCannon>();
    r.add<Fire>();
    r.add<FireBalls>();
    r.add<Rock>();
    r.add<Run>();
    r.add<FallRock>();
    r.add<earth>();
    r.add<Boss>();
    r.add<BossRock>();
}

}  // namespace game
