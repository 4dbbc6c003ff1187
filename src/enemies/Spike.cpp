/*
 * Moves the spike by Turn times speed each frame; touching a marker swaps the Left and Right
 * flags, which the next update turns into the sign of Turn.
 */
#include "enemies/Spike.h"

#include "engine/core/Engine.h"
#include "progress/LevelGrid.h"

void Spike::onStart() {
    speed = engine().random().range(1, 3);
    Left = true;
    Right = false;
}

void Spike::update() {
    if (Left) Turn = -2;
    if (Right) Turn = 2;
    object().translate({engine().deltaTime() * static_cast<float>(Turn * speed), 0, 0});
}

void Spike::onTriggerEnter(engine::Collider& other) {
    if (other.object().tag == grid::tag::End) {
        Left = true;
        Right = false;
    }
    if (other.object().tag == grid::tag::Start) {
        Left = false;
        Right = true;
    }
}
