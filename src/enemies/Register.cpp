#include "engine/Registry.h"
#include "game/Subsystems.h"

namespace game {

// Enemies and hazards; one line per behaviour class.
void register_enemies(engine::Registry& r) {
    (void)r;
}

}  // namespace game
