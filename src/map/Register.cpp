#include "game/Subsystems.h"

namespace game {

void register_map(engine::Registry& r) {
    (void)r;
}

}  // namespace game
