#include "hero/Player.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "furniture/SolidBoxScript.h"
#include "menus/admobcontroler.h"
#include "progress/LevelGrid.h"

bool Player::GameEnd = false;
int Player::DimondCound = 0;
int Player::DimoundMax = 3;
bool Player::OnHolder = false;
int Player::CoinsCount = 0;
bool Player::NotJumping = true;
bool Player::IsJumping = false;
// Not among the values onStart resets, so an armed hero stays armed into the next scene; death or
// an empty gun clears it.
bool Player::OnGun = false;

namespace {
// The countdowns only ever hold whole numbers; show them without a fraction.
std::string shown(float v) { return std::to_string(static_cast<long long>(std::lround(v))); }
std::string shown(int v) { return std::to_string(v); }

// Leaves out a HUD text that the scene has not set.
void setText(engine::Ref<engine::HudText>& t, const std::string& s) {
    if (t) t->text = s;
}
}  // namespace

void Player::describe(engine::Fields& f) {
    f.atMostPerScene(1);  // a level has one hero; hundreds on one spot would stall the physics
    f.field("CEnd", CEnd);
    f.optional("CEnd");  // the check command says when a level has none
    f.field("smoke", smoke);
    f.field("smokePos", smokePos);
    f.field("MaxCoins", MaxCoins);
    f.field("FetherIcon", FetherIcon);
    f.field("StarIcon", StarIcon);
    f.field("FatherCountText", FatherCountText);
    f.field("starCountText", starCountText);
    f.field("FetherImage", FetherImage);
    f.field("starImage", starImage);
    f.field("SteckImage", SteckImage);
    f.field("SteckCountText", SteckCountText);
    f.field("Hitting", Hitting);
    f.field("GunButten", GunButten);
    f.field("DimoundCountText", DimoundCountText);
    f.field("GunCountText", GunCountText);
    f.field("CameraObject", CameraObject);
    f.field("farobject", farobject);
    f.field("CameraObjectFollow", CameraObjectFollow);
    f.field("GunEffect", GunEffect);
    f.field("HealthBar", HealthBar);
    f.field("DeadPic", DeadPic);
    f.field("PlayerAnimator", PlayerAnimator);
    f.field("PlayerRigidBody", PlayerRigidBody);
    f.field("CoinCountText", CoinCountText);
    f.field("speed", speed);
    f.field("groundLayer", groundLayer);
    f.field("HolderLayer", HolderLayer);
    f.field("Gpoint", Gpoint);
    f.field("Gpoint2", Gpoint2);
    f.field("Gpoint3", Gpoint3);
    f.field("isTouched", isTouched);
    f.field("CoinUpObject", CoinUpObject);
    f.field("AhSound", AhSound);
    f.field("DeathSound", DeathSound);
    f.field("GameSound", GameSound);
    f.field("LoseSound", LoseSound);
    f.field("JumpSound", JumpSound);
    f.field("fireSound", fireSound);
    f.field("BulletP", BulletP);
    f.field("FirePos", FirePos);

    f.method("UnHit", [this] { UnHit(); });
    f.method("StrikeEnd", [this] { StrikeEnd(); });
    f.method("FetherD", [this] { FetherD(); });
    f.method("starD", [this] { starD(); });
}

// The advert controller is made at boot; a scene built without it (a test
// world, a tool) simply has no banner to hide.
void Player::onLoad() {
    if (admobcontroler::instance) admobcontroler::instance->dimiisBanner();
    engine().requestDisplay(800, 400, true);
}

void Player::onStart() {
    DimondCound = 0;
    GunCount = 12;
    GameEnd = false;
    CoinsCount = 0;
    CameraSpeed = 0.02f;
    speed = 5;
    if (DeadPic) DeadPic.object()->setActive(false);
}

// The frame cycle: every step, every frame, in this order.
void Player::update() {
    // 1: a countdown shows only while its power is on (players read 20 before
    // the pickup and -1, -2, ... after it as a fault); the counters count on.
    setText(FatherCountText, FetherOn && FetherCount >= 0 ? shown(FetherCount) : "");
    setText(starCountText, StarOn && StarCount >= 0 ? shown(StarCount) : "");
    starPower();                                   // 2
    feather();                                     // 3
    stick();                                       // 4
    setText(GunCountText, shown(GunCount));        // 5
    setText(DimoundCountText, shown(DimondCound) + "/" + shown(DimoundMax));
    if (GameEnd) {                                 // 6: the level-end walk
        setInt(IdleName, 1);
        setInt(RunName, 0);
        start(GameEndWait());
    }
    engine().setTargetFrameRate(50);               // 7
    Death();                                       // 8
    GunFire();                                     // 9
    if (Health <= 0) musicFade();                  // 10
    gunState();                                    // 11
    if (HealthBar) HealthBar->fill = Health / 100; // 12
    if (PlayerAnimator) PlayerAnimator->setLayerWeight(1, EnemyHit ? 1.0f : 0.0f);  // 13
    setText(CoinCountText, shown(CoinsCount));     // 14
    if (farobject) {                               // 15
        engine::Vec3 a = object().position(), b = farobject->position();
        Des = std::hypot(a.x - b.x, a.y - b.y);
    }
    IsGrownd();                                    // 16
    if (isTouched) {                               // 17
        setInt("Jump", 0);
        jumpPower = 0;
    }
    jump();                                        // 18
    if (isTouched) SolidBoxScript::BoxCount = 0;   // 19
    cameraFollow();                                // 20
}

void Player::lateUpdate() {
    if (!Dead) PlayerMove();
}

// The contact rows, in this order; each row tests the tag on its own.
void Player::onTriggerEnter(engine::Collider& other) {
    // Dead is set by the next update, not by the blow itself, so contacts arriving between the two
    // still count.
    if (Dead) return;
    engine::Object& o = other.object();
    if (o.tag == grid::tag::steck) takeSteck(o);
    if (o.tag == grid::tag::Enemy) enemyHit();
    if (o.tag == grid::tag::Water) drown();
    if (o.tag == grid::tag::CEnd && !end) levelEnd();  // the level end counts once
    if (o.tag == grid::tag::Spike) spikeThrow();
    if (o.tag == grid::tag::Dimound) takeDimound(o);
    if (o.tag == grid::tag::Gun) takeGun(o);
    if (o.tag == grid::tag::Rock) crushedBy(o);
    if (o.tag == grid::tag::fether) takeFether(o);
    if (o.tag == grid::tag::star) takeStar(o);
    if (o.tag == grid::tag::Coin) takeCoin(o);
    if (o.tag == grid::tag::Spring) springBounce(o);
}

// A rock crushes even a dead hero: this rule has no test of Dead.
void Player::onCollisionEnter(engine::Collider& other) {
    if (other.object().tag == grid::tag::Rock) crushedBy(other.object());
}

void Player::setInt(const std::string& param, int v) {
    if (PlayerAnimator) PlayerAnimator->setInteger(param, v);
}

// A sound copy plays once on load; it goes once its clip is surely over.
void Player::spawnSound(const engine::TemplateRef& sound) {
    if (engine::Object* copy = engine().spawn(sound, object().position(), object().rotation())) engine().destroy(copy, 2);
}

void Player::spawnEffect(const engine::TemplateRef& effect, engine::Vec3 at, double lifetime) {
    if (engine::Object* copy = engine().spawn(effect, at, engine::Vec3{})) engine().destroy(copy, lifetime);
}
