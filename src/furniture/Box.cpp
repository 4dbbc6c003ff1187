/*
 * Turns a qualifying contact into broken pieces, smoke and the removal of the box. Collisions
 * bring rocks and the hero's head, triggers bring the stick strike and bullets. Both handlers stop
 * at `broken`, which is set along with the destroy request, so further contacts spawn nothing.
 */
#include "furniture/Box.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "furniture/SolidBoxScript.h"
#include "progress/LevelGrid.h"

void Box::describe(engine::Fields& f) {
    f.field("BoxPreck", BoxPreck);
    f.field("boxSmoke", boxSmoke);
}

void Box::onStart() { boxSmoke = engine().loadTemplate("hit"); }

void Box::spawnPieces() {
    engine().spawn(BoxPreck, object().position(), engine::Vec3{});
    engine().spawn(boxSmoke, object().position(), engine::Vec3{});
}

void Box::breakBox() {
    spawnPieces();
    broken = true;
    engine().destroy(&object());
}

// A box broken in this physics step takes no second hit before it goes: one set of pieces.
void Box::onCollisionEnter(engine::Collider& other) {
    if (broken) return;
    if (other.object().tag == grid::tag::Rock) breakBox();
    // Cannot break the box a second time after a rock: bumpedFromBelow accepts only an object
    // tagged Player.
    if (SolidBoxScript::bumpedFromBelow(object(), other)) breakBox();
}

void Box::onTriggerEnter(engine::Collider& other) {
    if (broken) return;
    engine::Object& o = other.object();
    if (o.tag == grid::tag::hit) {
        engine().log().line("hit");
        spawnPieces();
        // The strike is used up by this box, so it does not go on to hit another.
        SolidBoxScript::endStrike(engine());
        broken = true;
        engine().destroy(&object());
    } else if (o.tag == grid::tag::bullet) {
        breakBox();
        engine().destroy(&o);
    }
}
