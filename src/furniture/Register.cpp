#include "game/Subsystems.h"

namespace game {

void register_furniture(engine::Registry& r) {
    (void)r;
}

}  // namespace game
