/*
 * Collects the behaviour classes of six subsystems into one registry, then, when a run starts,
 * makes the progress store and the advert controller and hooks the hero, boss and menu state into
 * the trace.
 */
#include "game/Game.h"

#include "enemies/Boss.h"
#include "game/Subsystems.h"
#include "hero/Player.h"
#include "progress/StoreBoot.h"
#include "menus/admobcontroler.h"
#include "menus/menu.h"

namespace game {

void registerBehaviours(engine::Registry& registry) {
    register_progress(registry);
    register_hero(registry);
    register_map(registry);
    register_enemies(registry);
    register_furniture(registry);
    register_menus(registry);
}

void boot(engine::Engine& engine) {
    bootProgressStore(engine);  // first, so its load runs before any other onStart
    makeAdController(engine);
    Player::addTraceHook(engine);
    Boss::addTraceHook(engine);
    menu::addTraceHook(engine);
}

}  // namespace game
