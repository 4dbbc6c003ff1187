#pragma once
// A cannon that turns to the hero's side and shoots a fire shot at once and
// then every 3 s. The direction flags are shared by every cannon and read by
// every shot as it starts, so a shot flies as the last updated cannon says.
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

class FireCannon : public engine::Behaviour {
    TI_BEHAVIOUR(FireCannon)
public:
    engine::TemplateRef Fire;
    engine::ObjectRef Player;  // replaced at start by the object tagged "Player"
    static bool left;   // the hero is right of the last updated cannon: shots fly to +x
    static bool Right;  // the hero is left of it: shots fly to -x
    engine::ObjectRef FirePos;

private:
    bool canFire = true;

public:
    void describe(engine::Fields& f) override {
        f.field("Fire", Fire);
        f.field("Player", Player);
        f.optional("Player");
        f.field("FirePos", FirePos);
    }
    void onStart() override;
    void update() override;

private:
    engine::Sequence ReFire();
};
