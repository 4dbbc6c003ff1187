#pragma once
// A coin block that pays a coin at every bump from below, without limit. It
// also owns the class-wide bump counter that lets only the first block touched
// in one airborne period react; the hero resets it while standing on ground.
//
// "Hit" 1 plays the bump clip, which calls CoinUp and, at its end, EndAnimation.
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

namespace engine {
struct Collider;
class Engine;
}

class SolidBoxScript : public engine::Behaviour {
    TI_BEHAVIOUR(SolidBoxScript)
public:
    engine::TemplateRef BoxPreck;  // not used here
    engine::TemplateRef Coin;      // the pop-up of a paid coin
    static int BoxCount;

    void describe(engine::Fields& f) override;
    void onCollisionEnter(engine::Collider& other) override;
    void CoinUp();
    void EndAnimation();

    // The from-below test of every block: true when the hero's head hit the
    // block from below and the block is to react. Counts every such bump, even
    // one the block does not react to.
    static bool bumpedFromBelow(const engine::Object& block, const engine::Collider& other);
    // What the stick strike reached ends the strike: UnHit on the hero.
    static void endStrike(engine::Engine& e);
};
