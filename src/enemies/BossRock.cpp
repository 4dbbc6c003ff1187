/*
 * Breaks the rock at its first solid contact: the broken_ flag lets one collision through, which
 * spawns the effects and destroys the rock.
 */
#include "enemies/BossRock.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"

void BossRock::describe(engine::Fields& f) {
    f.field("dust", dust);
    f.field("sound", sound);
}

void BossRock::onCollisionEnter(engine::Collider&) {
    if (broken_) return;
    broken_ = true;
    const engine::Vec3 at = object().position();
    for (const engine::TemplateRef& t : {dust, sound})
        if (t) engine().destroy(engine().spawn(t, at), 1.0);
    engine().destroy(&object());
}
