/*
 * Opens the gate when the key touches it with enough diamonds; with fewer, nothing changes and a
 * later touch tests again.
 */
#include "furniture/Gate.h"

#include "engine/animation/Animator.h"
#include "hero/Player.h"
#include "progress/LevelGrid.h"

void Gate::onTriggerEnter(engine::Collider& other) {
    if (other.object().tag == grid::tag::Gatee && Player::DimondCound >= Player::DimoundMax) {
        object().animator->setTrigger("Gate");
        GateCollider->firstCollider()->setEnabled(false);
        Player::GameEnd = true;
        Player::OnGun = false;
    }
}
