/*
 * Adds the furniture behaviours to the engine's registry, one line per type; a new behaviour needs
 * both its include and its add here.
 */
#include "furniture/Box.h"
#include "furniture/Coin.h"
#include "furniture/CoinUp.h"
#include "furniture/Gate.h"
#include "furniture/Holder.h"
#include "furniture/SolidBox10.h"
#include "furniture/SolidBoxScript.h"
#include "furniture/LevelDone.h"
#include "furniture/Spring.h"
#include "furniture/Star.h"
#include "furniture/tree.h"
#include "game/Subsystems.h"

namespace game {

void register_furniture(engine::Registry& r) {
    r.add<Star>();
    r.add<Spring>();
    r.add<Holder>();
    r.add<Gate>();
    r.add<tree>();
    r.add<Box>();
    r.add<SolidBoxScript>();
    r.add<SolidBox10>();
    r.add<Coin>();
    r.add<CoinUp>();
    r.add<LevelDone>();
}

}  // namespace game
