#include "game/Subsystems.h"

namespace game {

void register_menus(engine::Registry& r) {
    (void)r;
}

}  // namespace game
