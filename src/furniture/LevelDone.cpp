/*
 * Shows the level's result panel on the hero's first touch, filled from Player's static counters.
 */
#include "furniture/LevelDone.h"

#include <string>

#include "engine/physics/Physics.h"
#include "hero/Player.h"
#include "progress/LevelGrid.h"

void LevelDone::describe(engine::Fields& f) {
    f.field("Panel", Panel);
    f.field("Earned", Earned);
}

void LevelDone::onTriggerEnter(engine::Collider& other) {
    // A panel already showing is left alone, so its numbers stay those of the arrival.
    if (other.object().tag != grid::tag::Player || !Panel || Panel->activeSelf()) return;
    Panel->setActive(true);
    if (Earned)
        Earned->text = "+" + std::to_string(Player::CoinsCount) + (Player::CoinsCount == 1 ? " coin, " : " coins, ") +
                       std::to_string(Player::DimondCound) + "/" + std::to_string(Player::DimoundMax) + " diamonds";
}
