#include "enemies/FireCannon.h"

#include "engine/core/Engine.h"
#include "progress/LevelGrid.h"

bool FireCannon::left = false;
bool FireCannon::Right = false;

void FireCannon::onStart() {
    Player = engine().findWithTag(std::string(grid::tag::Player));
    left = false;
    Right = true;
}

// At equal x the flags stay as they were.
void FireCannon::update() {
    engine::Object& o = object();
    float heroX = Player->position().x, x = o.position().x;
    if (heroX < x) {
        Right = true;
        left = false;
    }
    if (heroX > x) {
        Right = false;
        left = true;
    }
    if (left) o.localScale = {-1, o.localScale.y, o.localScale.z};
    if (Right) o.localScale = {1, o.localScale.y, o.localScale.z};
    if (canFire) {
        // The shot keeps the rotation its own template has.
        engine().spawn(Fire, FirePos->position());
        canFire = false;
        start(ReFire());
    }
}

engine::Sequence FireCannon::ReFire() {
    co_await engine::wait(3);
    canFire = true;
}
