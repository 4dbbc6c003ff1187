/*
 * Replaces an enemy that touches it by the hit effect, reading the enemy's position before asking
 * for its destruction.
 */
#include "enemies/earth.h"

#include "engine/core/Engine.h"
#include "progress/LevelGrid.h"

void earth::onTriggerEnter(engine::Collider& other) {
    if (other.object().tag != grid::tag::Enemy) return;
    engine::Object& enemy = other.object();
    engine::Vec3 at = enemy.position();
    engine().destroy(&enemy);
    engine().spawn(hit, at, engine::Vec3{});
    engine().log().line("eee");
}
