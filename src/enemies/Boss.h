#pragma once
// The boss of an island's boss scene: 5 s attack phases, in which it drops a
// rock every half second between its two markers and bullets hurt it, and
// 5 s rest phases. At 0 health it dies; 3 s later the win is recorded and the
// island menu returns.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/render/Hud.h"

class Boss : public engine::Behaviour {
    TI_BEHAVIOUR(Boss)
public:
    engine::TemplateRef Rock;
    engine::ObjectRef pos1;  // its height is the drop height
    engine::ObjectRef pos2;

    // The bosses the island menu counts as beaten; not saved, but derived
    // again from the saved counters (FromCounters) whenever those are loaded.
    static bool BossEnd1, BossEnd2, BossEnd3;

    engine::Ref<engine::Animator> BossAnimator;  // "attack", "dead"; layer 1 = hurt look
    engine::Ref<engine::Animator> Cameras;       // "ch"

private:
    float Health = 100;

public:
    engine::Ref<engine::HudImage> HealthBar;
    // Sounds of the fight, spawned at the boss: a damaging hit, its death, and
    // the win jingle a moment after the death. Empty plays nothing.
    engine::TemplateRef HurtSound, DeathSound, WinSound;
    // Shots for the next attack: at the start of each rest phase a copy of
    // ShotPickup is laid at shotSpot1, then at shotSpot2, in turn; a spot whose
    // last copy still lies there is skipped. Empty lays nothing.
    engine::TemplateRef ShotPickup;
    engine::ObjectRef shotSpot1, shotSpot2;
    // Shown from the boss's death until the menu loads. Empty shows nothing.
    engine::ObjectRef WinBanner;

private:
    bool Attack = false;
    bool deathHeard_ = false;
    engine::ObjectRef laid_[2];
    int turn_ = 0;
    void layShots();
    engine::Sequence cheer();
    void sound(const engine::TemplateRef& t);

public:
    void describe(engine::Fields& f) override;
    void onStart() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

    engine::Sequence Fire();
    void Rocking();
    engine::Sequence Hitting();
    engine::Sequence win();
    void Attacking() { Attack = !Attack; }

    // Sets the flags that the saved counters prove: boss 1 beaten once
    // bossDead1 is 1; boss 2 beaten once bossDead3 is 1 (only a win over boss 2
    // or 3 writes it). Beating boss 3 cannot be told from the counters, so
    // BossEnd3 comes only from that win. Flags are only ever set, never cleared.
    static void FromCounters();

    // Adds "bossHealth", "bossAttack" and "rocks" to the trace lines.
    static void addTraceHook(engine::Engine& engine);

    float health() const { return Health; }
    bool attacking() const { return Attack; }
};
