#include "game/Subsystems.h"

namespace game {

void register_hero(engine::Registry& r) {
    (void)r;
}

}  // namespace game
