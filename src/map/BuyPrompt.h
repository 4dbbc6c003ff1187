#pragma once
// Beside the map walker on the map hero: names the price of the spot the hero
// stands on in the buy prompt, and plays the buying sound when a purchase
// takes coins. When "buy" is used on a level that costs more than the coins
// held, it refuses clearly: the price and the coin count flash red and a dull
// sound plays. It only reads the spot tags, the open flags and the coin
// counter; opening levels stays PlayerLevel's.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/render/Hud.h"

class BuyPrompt : public engine::Behaviour {
    TI_BEHAVIOUR(BuyPrompt)
public:
    engine::Ref<engine::HudText> Buy;  // the "buy" button's text, shown in its keyboard prompt
    engine::TemplateRef BuySound;
    engine::Ref<engine::HudText> Coins;  // the coin count on the map; unset: the one tagged "text"
    engine::TemplateRef RefuseSound;
    static constexpr float kFlashSeconds = 0.6f;

    void describe(engine::Fields& f) override;
    void onStart() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override { spot(other); }
    void onTriggerStay(engine::Collider& other) override { spot(other); }

private:
    void spot(engine::Collider& other);
    void refused();
    void flash();
    int32_t coins_ = 0;
    int spot_ = 0;        // the level number of the spot last touched
    float flashLeft_ = 0;  // seconds of the refusal's flashing still to go
    engine::Color buyColor_, coinsColor_;
};
