#include "enemies/FallRock.h"

#include "engine/Engine.h"
#include "engine/Physics.h"

void FallRock::update() {
    engine::Vec3 p = object().position();
    isTouched = engine().physics().overlapPoint({p.x, p.y}, groundLayer) != nullptr;
    if (isTouched) engine().log().line("teg");
}
