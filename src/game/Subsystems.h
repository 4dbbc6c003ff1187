#pragma once
// Each subsystem registers its own behaviour classes.
#include "engine/core/Registry.h"

namespace game {
void register_progress(engine::Registry& r);
void register_hero(engine::Registry& r);
void register_map(engine::Registry& r);
void register_enemies(engine::Registry& r);
void register_furniture(engine::Registry& r);
void register_menus(engine::Registry& r);
}  // namespace game
