/*
 * Pays out a limited number of coins, driven by the animator's "Hit" value. A bump, strike or
 * bullet sets it to 1; the clip events then call CoinUp, which lowers Count, and EndAnimation,
 * which returns to 0 while coins remain.
 */
#include "furniture/SolidBox10.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "furniture/SolidBoxScript.h"
#include "hero/Player.h"
#include "progress/LevelGrid.h"

void SolidBox10::describe(engine::Fields& f) {
    f.field("BoxPreck", BoxPreck);
    f.field("Coin", Coin);
    f.method("CoinUp", [this] { CoinUp(); });
    f.method("EndAnimation", [this] { EndAnimation(); });
}

void SolidBox10::setHit(int v) { object().animator->setInteger("Hit", v); }

// 1 to 4 coins, each as likely.
void SolidBox10::onStart() { Count = engine().random().range(1, 5); }

void SolidBox10::update() {
    // Repeated each frame, so a hit on an emptied block, which still sets 1, is turned back to 2.
    if (Count <= 0) setHit(2);
}

void SolidBox10::onCollisionEnter(engine::Collider& other) {
    if (SolidBoxScript::bumpedFromBelow(object(), other)) setHit(1);
}

void SolidBox10::onTriggerEnter(engine::Collider& other) {
    engine::Object& o = other.object();
    if (o.tag == grid::tag::hit) {
        setHit(1);
        SolidBoxScript::endStrike(engine());
    } else if (o.tag == grid::tag::bullet) {
        setHit(1);
        engine().destroy(&o);
    }
}

// The coin is credited here; the spawned object only shows it.
void SolidBox10::CoinUp() {
    engine().spawn(Coin, object().position(), engine::Vec3{});
    Count = Count - 1;
    Player::CoinsCount = Player::CoinsCount + 1;
}

// An emptied block keeps "Hit" until the next frame update makes it 2.
void SolidBox10::EndAnimation() {
    if (Count >= 1) setHit(0);
}
