#include "furniture/Gate.h"

#include "engine/Animator.h"
#include "hero/Player.h"

void Gate::onTriggerEnter(engine::Collider& other) {
    if (other.object().tag == "Gatee" && Player::DimondCound >= Player::DimoundMax) {
        object().animator->setTrigger("Gate");
        GateCollider->firstCollider()->setEnabled(false);
        Player::GameEnd = true;
        Player::OnGun = false;
    }
}
