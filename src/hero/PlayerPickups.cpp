// Pickups, the feather and star countdowns, the stick and its strike.
#include "engine/core/Engine.h"
#include "hero/Player.h"

namespace {
void show(engine::ObjectRef& o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

// ---- frame steps 2 to 4 ----

void Player::starPower() {
    if (StarOn) {
        show(StarIcon, true);
        show(starImage, true);
    }
    if (StarCount < 0) {
        show(StarIcon, false);
        show(starImage, false);
        StarOn = false;
    }
}

void Player::feather() {
    if (FetherOn) {
        show(FetherIcon, true);
        show(FetherImage, true);
    }
    if (FetherCount < 0) {
        FetherOn = false;
        show(FetherIcon, false);
        show(FetherImage, false);
        if (PlayerRigidBody) PlayerRigidBody->setGravityScale(1);
    }
}

void Player::stick() {
    if (Steck) show(SteckImage, true);
    if (steckCount < 1 || !Steck) {
        show(SteckImage, false);
        Steck = false;
    }
    if (SteckCountText) SteckCountText->text = std::to_string(steckCount);
    auto& in = engine().input();
    if (Steck && steckCount > 0 && (in.getKeyDown(engine::Key::Q) || in.buttonDown("Hit"))) {
        if (PlayerAnimator) PlayerAnimator->setBool("Hit", true);
        Hitting = true;
    }
}

// ---- countdowns: never cancelled, they run on below zero ----

void Player::FetherD() { FetherCount = FetherCount - 1; }
void Player::starD() { StarCount = StarCount - 1; }

// ---- the strike ----

void Player::UnHit() {
    if (PlayerAnimator) PlayerAnimator->setBool("Hit", false);
    Hitting = false;
    steckCount = steckCount - 1;
}

// The strike clip calls this as it ends. A strike that reached something has
// been ended by it already (and charged there); only one that reached nothing
// is still under way, and is ended and charged here. So every strike costs one.
void Player::StrikeEnd() {
    if (Hitting) UnHit();
}

// ---- pickups ----

void Player::takeSteck(engine::Object& o) {
    if (Steck) steckCount = steckCount + 20;
    else Steck = true;
    engine().destroy(&o);
}

void Player::takeDimound(engine::Object& o) {
    DimondCound = DimondCound + 1;
    engine().destroy(&o);
}

// A gun found with no shots left gives its own twelve: otherwise it would be
// taken and disarm the hero again in the same frame.
void Player::takeGun(engine::Object& o) {
    if (OnGun) {
        GunCount = GunCount + 12;
    } else {
        OnGun = true;
        setInt(RunName, 1);
        if (GunCount < 1) GunCount = GunCount + 12;
    }
    engine().destroy(&o);
}

void Player::takeFether(engine::Object& o) {
    FetherOn = true;
    invokeRepeating("FetherD", 0.1, 1);
    if (PlayerRigidBody) PlayerRigidBody->setGravityScale(0.6f);
    engine().destroy(&o);
}

void Player::takeStar(engine::Object& o) {
    StarOn = true;
    invokeRepeating("starD", 0.1, 1);
    engine().destroy(&o);
}

// The coin pop-up goes by itself once it has faded.
void Player::takeCoin(engine::Object& o) {
    engine().spawn(CoinUpObject, o.position(), engine::Vec3{});
    CoinsCount = CoinsCount + 1;
    engine().destroy(&o);
}

// Only from the air; the speed is set, not added, so the feather does not stack.
void Player::springBounce(engine::Object& spring) {
    if (isTouched) return;
    NotJumping = false;
    setInt("Jump", 1);
    if (smokePos) spawnEffect(smoke, smokePos->position(), 0.4);
    setInt("land", 0);
    spawnSound(JumpSound);
    if (PlayerRigidBody) PlayerRigidBody->setVelocity({0, jumpPowerLow + 4});
    if (spring.animator) spring.animator->setInteger("spring", 1);
}
