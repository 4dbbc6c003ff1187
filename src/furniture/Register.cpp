#include "furniture/Gate.h"
#include "furniture/Holder.h"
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
}

}  // namespace game
