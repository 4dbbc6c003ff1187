#include "map/BuyPrompt.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "map/PlayerLevel.h"
#include "progress/ControlGame.h"
#include "progress/LevelGrid.h"

void BuyPrompt::describe(engine::Fields& f) {
    f.field("Buy", Buy);
    f.optional("Buy");
    f.field("BuySound", BuySound);
    f.field("Coins", Coins);
    f.field("RefuseSound", RefuseSound);
    f.optional("Coins");
    f.optional("RefuseSound");
}

void BuyPrompt::onStart() {
    coins_ = ControlGame::Coins;
    // Unset, it is the map's coin display (tagged "text", as the progress store finds it).
    if (!Coins)
        if (engine::Object* o = engine().findWithTag("text"); o && o->hud && o->hud->text) Coins = engine::Ref<engine::HudText>(engine::ObjectRef(o));
    if (Buy) buyColor_ = Buy->color;
    if (Coins) coinsColor_ = Coins->color;
}

// Coins go down on a map only by buying.
void BuyPrompt::update() {
    if (ControlGame::Coins < coins_ && BuySound) {
        if (engine::Object* s = engine().spawn(BuySound, object().position())) engine().destroy(s, 2);
    }
    coins_ = ControlGame::Coins;
    // After PlayerLevel's buy rules (the behaviour before this one): a closed
    // level still closed after "buy" was too dear.
    auto island = grid::islandOfMapScene(engine().sceneName());
    if (island && spot_ >= 2 && spot_ < grid::kPlaceCount && Buy && Buy.object()->activeInHierarchy() &&
        !PlayerLevel::flag(island->number, spot_)) {
        const grid::Place& p = grid::place(island->number, spot_);
        if (PlayerLevel::buyFired(engine().input(), p.buyOn) && ControlGame::Coins < p.price) refused();
    }
    flash();
}

void BuyPrompt::refused() {
    flashLeft_ = kFlashSeconds;
    if (RefuseSound)
        if (engine::Object* s = engine().spawn(RefuseSound, object().position())) engine().destroy(s, 2);
}

// Red and back every 0.1 s while the refusal lasts, then the scene's colours.
void BuyPrompt::flash() {
    flashLeft_ = std::max(0.0f, flashLeft_ - engine().unscaledDeltaTime());
    bool red = flashLeft_ > 0 && static_cast<int>(flashLeft_ / 0.1f) % 2 == 1;
    const engine::Color kRed{1, 0.25f, 0.2f, 1};
    if (Buy) Buy->color = red ? kRed : buyColor_;
    if (Coins) Coins->color = red ? kRed : coinsColor_;
}

void BuyPrompt::spot(engine::Collider& other) {
    auto n = grid::levelNumberOfSpotTag(other.object().tag);
    if (!n) return;
    spot_ = *n;
    if (!Buy) return;
    int price = grid::place(1, *n).price;  // the same prices on every island
    if (price > 0) Buy->text = "buy for " + std::to_string(price);
}
