/*
 * Shows the price of the spot being touched, and plays a sound when the coin total drops between
 * two frames.
 */
#include "map/BuyPrompt.h"

#include <string>

#include "engine/core/Engine.h"
#include "progress/ControlGame.h"
#include "progress/LevelGrid.h"

void BuyPrompt::describe(engine::Fields& f) {
    f.field("Buy", Buy);
    f.optional("Buy");
    f.field("BuySound", BuySound);
}

void BuyPrompt::onStart() { coins_ = ControlGame::Coins; }

// Coins go down on a map only by buying.
void BuyPrompt::update() {
    if (ControlGame::Coins < coins_ && BuySound) {
        if (engine::Object* s = engine().spawn(BuySound, object().position())) engine().destroy(s, 2);
    }
    // Follows gains too: with 50, 80, then 60 coins, the drop shows only against 80.
    coins_ = ControlGame::Coins;
}

void BuyPrompt::spot(engine::Collider& other) {
    auto n = grid::levelNumberOfSpotTag(other.object().tag);
    if (!n || !Buy) return;
    int price = grid::place(1, *n).price;  // the same prices on every island
    // A spot without a positive price leaves the earlier text standing.
    if (price > 0) Buy->text = "buy for " + std::to_string(price);
}
