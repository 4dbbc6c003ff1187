#include "furniture/tree.h"

#include "engine/core/Engine.h"
#include "progress/LevelGrid.h"

void tree::onCollisionEnter(engine::Collider& other) {
    // Every collider here lives on its own object's body, so its object is the body's owner.
    if (other.object().tag == grid::tag::Player) {
        On = true;
        engine().log().line("Col");
    }
}

void tree::update() {
    // The speed is per frame time on purpose: the level was tuned at 50 frames per second.
    if (On) object().body->setVelocity({80 * engine().deltaTime(), 0});
}
