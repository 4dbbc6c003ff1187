/*
 * Pays a coin per accepted bump and holds the bump test and strike ending that other blocks share.
 * BoxCount is static, so one count covers all blocks.
 */
#include "furniture/SolidBoxScript.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "hero/Player.h"
#include "progress/LevelGrid.h"

int SolidBoxScript::BoxCount = 0;

namespace {
constexpr float kBelowMargin = 0.1f;
}

bool SolidBoxScript::bumpedFromBelow(const engine::Object& block, const engine::Collider& other) {
    // The top of the hero must be more than the margin below the block's position: for a block at
    // y 5, under 4.9. This keeps side contacts and landings out.
    if (!(other.bounds().max.y < block.position().y - kBelowMargin && other.object().tag == grid::tag::Player)) return false;
    // Counted before the decision, so the first bump gives 1 and may react, the second gives 2 and
    // may not.
    BoxCount = BoxCount + 1;
    return BoxCount <= 1 && !Player::NotJumping;
}

void SolidBoxScript::endStrike(engine::Engine& e) {
    if (engine::Object* hero = e.findWithTag(std::string(grid::tag::Player)))
        if (Player* p = hero->behaviour<Player>()) p->UnHit();
}

void SolidBoxScript::describe(engine::Fields& f) {
    f.field("BoxPreck", BoxPreck);
    f.field("Coin", Coin);
    f.method("CoinUp", [this] { CoinUp(); });
    f.method("EndAnimation", [this] { EndAnimation(); });
}

void SolidBoxScript::onCollisionEnter(engine::Collider& other) {
    if (bumpedFromBelow(object(), other)) object().animator->setInteger("Hit", 1);
}

void SolidBoxScript::CoinUp() {
    engine().spawn(Coin, object().position(), engine::Vec3{});
    Player::CoinsCount = Player::CoinsCount + 1;
}

void SolidBoxScript::EndAnimation() { object().animator->setInteger("Hit", 0); }
