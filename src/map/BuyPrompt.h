#pragma once
// Beside the map walker on the map hero: names the price of the spot the hero
// stands on in the buy prompt, and plays the buying sound when a purchase
// takes coins. It only reads the spot tags and the coin counter; opening
// levels stays PlayerLevel's.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/render/Hud.h"

class BuyPrompt : public engine::Behaviour {
    TI_BEHAVIOUR(BuyPrompt)
public:
    engine::Ref<engine::HudText> Buy;  // the "buy" button's text, shown in its keyboard prompt
    engine::TemplateRef BuySound;

    void describe(engine::Fields& f) override;
    void onStart() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override { spot(other); }
    void onTriggerStay(engine::Collider& other) override { spot(other); }

private:
    void spot(engine::Collider& other);
    int32_t coins_ = 0;
};
