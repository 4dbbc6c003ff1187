#pragma once
// A coin block with 1 to 4 coins, drawn when the level starts. Bumped from
// below like every block, and also by the stick and by bullets from any side.
// Once its coins are paid it stays empty ("Hit" 2).
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

class SolidBox10 : public engine::Behaviour {
    TI_BEHAVIOUR(SolidBox10)
public:
    engine::TemplateRef BoxPreck;  // not used here
    engine::TemplateRef Coin;      // the pop-up of a paid coin

    void describe(engine::Fields& f) override;
    void onStart() override;
    void update() override;
    void onCollisionEnter(engine::Collider& other) override;
    void onTriggerEnter(engine::Collider& other) override;
    void CoinUp();
    void EndAnimation();

    int coinsLeft() const { return Count; }

private:
    int Count = 0;
    void setHit(int v);
};
