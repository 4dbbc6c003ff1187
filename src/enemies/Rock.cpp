#include "enemies/Rock.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

bool Rock::Run = false;

void Rock::onStart() { Run = false; }

// Driven: 300 x the frame time (6 units/s at 50 frames a second), the vertical
// velocity held at 0. Halted: physics alone moves it.
void Rock::update() {
    if (Run) object().body->setVelocity({300 * engine().deltaTime(), 0});
}
