/*
 * Runs the fight from a timed loop and a frame update that share the Attack flag. Fire flips the
 * flag, and the rock timer, the bullet trigger and the animator settings in update read it.
 * Bullets lower Health; once it is spent, update stops the rocks, turns off the collider and
 * starts win, which records the result in static flags and counters before the menu loads.
 */
#include "enemies/Boss.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "progress/ControlGame.h"
#include "progress/LevelGrid.h"

bool Boss::BossEnd1 = false;
bool Boss::BossEnd2 = false;
bool Boss::BossEnd3 = false;

namespace {
// From 100 health, 33 hits leave 1 and the 34th leaves -2, so death is tested as <= 0 and the
// bar's fill is clamped.
constexpr float kHitDamage = 3;
constexpr double kPhase = 5;
}  // namespace

void Boss::describe(engine::Fields& f) {
    f.field("Rock", Rock);
    f.field("pos1", pos1);
    f.field("pos2", pos2);
    f.field("BossAnimator", BossAnimator);
    f.field("Cameras", Cameras);
    f.field("HealthBar", HealthBar);
    f.field("HurtSound", HurtSound);
    f.field("DeathSound", DeathSound);
    f.field("WinSound", WinSound);
    f.field("ShotPickup", ShotPickup);
    f.field("shotSpot1", shotSpot1);
    f.field("shotSpot2", shotSpot2);
    f.field("WinBanner", WinBanner);
    for (const char* name : {"ShotPickup", "shotSpot1", "shotSpot2", "WinBanner"}) f.optional(name);
    f.method("Rocking", [this] { Rocking(); });
    f.method("Attacking", [this] { Attacking(); });
}

void Boss::FromCounters() {
    if (ControlGame::bossDead1 == 1) BossEnd1 = true;
    if (ControlGame::bossDead3 == 1) BossEnd2 = true;
}

void Boss::onStart() {
    invokeRepeating("Rocking", 1, 0.5);
    start(Fire());
    Cameras->setInteger("ch", 1);
}

engine::Sequence Boss::Fire() {
    for (;;) {
        // Attack starts false, so the first pass opens an attack phase and shots are first laid 5
        // s later.
        Attack = !Attack;
        if (!Attack) layShots();
        co_await engine::wait(kPhase);
    }
}

void Boss::Rocking() {
    // The timer keeps running through rest phases; this test is what holds the rocks back.
    if (!Attack) return;
    const float x1 = pos1->position().x, x2 = pos2->position().x;
    // The markers may stand in either order, so the range is sorted first.
    const float x = engine().random().range(std::min(x1, x2), std::max(x1, x2));
    engine().spawn(Rock, {x, pos1->position().y, 0});
}

void Boss::layShots() {
    if (!ShotPickup || Health <= 0) return;
    const engine::ObjectRef spots[2] = {shotSpot1, shotSpot2};
    // The turn advances even when the spot is then skipped, so an occupied spot waits two rest
    // phases for its next chance.
    const int i = turn_++ % 2;
    if (spots[i] && !laid_[i]) laid_[i] = engine().spawn(ShotPickup, spots[i]->position());
}

void Boss::sound(const engine::TemplateRef& t) {
    if (t) engine().destroy(engine().spawn(t, object().position()), 3.0);
}

engine::Sequence Boss::cheer() {
    co_await engine::wait(1.0);
    sound(WinSound);
}

engine::Sequence Boss::Hitting() {
    sound(HurtSound);
    BossAnimator->setLayerWeight(1, 1);
    co_await engine::wait(0.2);
    BossAnimator->setLayerWeight(1, 0);
}

engine::Sequence Boss::win() {
    co_await engine::wait(3);
    const std::string& scene = engine().sceneName();
    if (scene == grid::island(1).bossScene) {
        BossEnd1 = true;
        ControlGame::bossDead1 = 1;
        // This win writes bossDead2 as well, so that counter cannot prove boss 2 beaten.
        ControlGame::bossDead2 = 1;
    }
    if (scene == grid::island(2).bossScene) {
        BossEnd2 = true;
        ControlGame::bossDead2 = 1;
        ControlGame::bossDead3 = 1;
    }
    if (scene == grid::island(3).bossScene) {
        BossEnd3 = true;
        ControlGame::bossDead3 = 1;
    }
    engine().loadScene(std::string(grid::kMenuScene));
}

void Boss::update() {
    FromCounters();
    HealthBar->fill = std::clamp(Health / 100, 0.0f, 1.0f);
    const bool moving = engine().sceneName() == grid::island(1).bossScene;
    BossAnimator->setInteger("attack", Attack ? 1 : 0);
    // Only in island 1's boss scene does the camera follow the phase; elsewhere "ch" keeps the 1
    // set at start.
    if (moving) Cameras->setInteger("ch", Attack ? 0 : 1);
    if (Health <= 0) {
        BossAnimator->setInteger("dead", 1);
        cancelInvoke("Rocking");
        Cameras->setInteger("ch", 1);
        if (engine::Collider* c = object().firstCollider()) c->setEnabled(false);
        if (WinBanner) WinBanner->setActive(true);
        start(win());
        // This branch is entered again on later frames, so the flag limits the death sound and
        // jingle to one play.
        if (!deathHeard_) {
            deathHeard_ = true;
            sound(DeathSound);
            start(cheer());
        }
    }
}

void Boss::onTriggerEnter(engine::Collider& other) {
    if (other.object().tag != grid::tag::bullet) return;
    if (Health <= 0) return;
    if (Attack) {
        Health -= kHitDamage;
        start(Hitting());
    }
    // A bullet that hits during a rest phase is used up without doing damage.
    engine().destroy(&other.object());
}
