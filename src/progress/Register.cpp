/*
 * Adds the ControlGame behaviour to the engine's registry.
 */
#include "game/Subsystems.h"
#include "progress/ControlGame.h"

namespace game {

void register_progress(engine::Registry& r) {
    r.add<ControlGame>();
}

}  // namespace game
