#pragma once
// The walking enemy: it walks between its turn markers ("EnemyStart" on the
// left, "EnemyEnd" on the right), freezes for a short reaction when the stick
// or a bullet hits it, and dies at its second hit, leaving a diamond. It does
// no harm itself: the hero is hurt by its tag "Enemy".
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/physics/Physics.h"

class Troll : public engine::Behaviour {
    TI_BEHAVIOUR(Troll)
public:
    engine::TemplateRef Dimound;
    engine::TemplateRef boom;  // replaced at start by the resource template "boom"

private:
    int Turn = 0;   // -2 walking left, +2 walking right
    int speed = 1;
    int health = 2;
    bool Dead = false;
    bool Left = false;
    bool Right = false;
    bool Hitting = false;  // the hit reaction runs; the frame update does nothing

public:
    engine::TemplateRef DeathSound;  // spawned at every hit and once more at death

    void describe(engine::Fields& f) override {
        f.field("Dimound", Dimound);
        f.field("boom", boom);
        f.optional("boom");
        f.field("DeathSound", DeathSound);
    }
    void onStart() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void takeHit();
    void die();
    void setAnimBool(const char* name, bool v);
    engine::Sequence Hit();
};
