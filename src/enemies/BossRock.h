#pragma once
// A rock the boss drops: it falls under its body's gravity and breaks into a
// puff of dust on the first solid thing it meets (ground, a platform, the
// hero), so that rocks never pile up on the arena floor. Its tag "Rock" is
// what kills the hero.
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

class BossRock : public engine::Behaviour {
    TI_BEHAVIOUR(BossRock)
public:
    engine::TemplateRef dust;
    engine::TemplateRef sound;

    void describe(engine::Fields& f) override;
    void onCollisionEnter(engine::Collider& other) override;

private:
    bool broken_ = false;
};
