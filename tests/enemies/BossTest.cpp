// The boss fight on the boss fixture (tests/fixtures/boss/make_scenes.py):
// the game's own boss, rock, camera and health bar templates, no hero; the
// tests shoot the game's bullet at the boss themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include "../engine/Fixture.h"
#include "../engine/TempDir.h"
#include "enemies/Boss.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/render/Hud.h"
#include "engine/physics/Physics.h"
#include "engine/core/Registry.h"
#include "game/Game.h"
#include "hero/Bullet.h"
#include "menus/Pause.h"
#include "progress/ControlGame.h"

namespace {

// Built on the first call and then shared by every World in the process, so a test must not change
// what is in it.
const std::string& assetFolder() {
    static const std::string dir = fixture::withGameObjects("boss-assets", {"hero", "boss"});
    return dir;
}

// These are statics and outlive any engine. World calls this both before loading and on
// destruction, so a win in one test can't leak into the next, whatever order they run in.
void freshRun() {
    Boss::BossEnd1 = Boss::BossEnd2 = Boss::BossEnd3 = false;
    ControlGame::bossDead1 = ControlGame::bossDead2 = ControlGame::bossDead3 = 0;
    Bullet::Dir = 1;
}

struct Spawned {
    int frame;
    engine::Vec3 at;
};

// Member order matters: the engine is declared after the registry and the data folder it is given,
// so it is destroyed before either of them.
struct World {
    engine::Registry registry;
    TempDir data;
    std::unique_ptr<engine::Engine> engine;
    int frameNo = 0;  // frames run since the scene loaded
    std::vector<Spawned> rocks;
    std::map<const engine::Object*, std::weak_ptr<engine::Object>> seen;  // addresses are reused

    explicit World(const std::string& scene = "Boss1") {
        freshRun();
        game::registerBehaviours(registry);
        engine::Engine::Options o;
        o.assetDir = assetFolder();
        o.dataDir = data.path();
        engine = std::make_unique<engine::Engine>(registry, o);
        engine->log().echo = false;
        std::string err;
        // A fatal assertion can't be used in a constructor, so a failed load is recorded and the
        // test carries on.
        EXPECT_TRUE(engine->loadSceneNow(scene, &err)) << err;
    }
    ~World() { freshRun(); }

    // One frame; notes every rock that appeared in it where it appeared.
    void frame() {
        engine->frame();
        ++frameNo;
        for (auto& o : engine->objects())
            if (o->name == "BossRock") {
                auto& known = seen[o.get()];
                // lock() gives null both for an address never seen and for one whose earlier rock
                // has been freed, so a new rock at a reused address is still noted. A rock already
                // noted locks to itself and is skipped.
                if (known.lock() == o) continue;
                known = o;
                rocks.push_back({frameNo, o->position()});
            }
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Runs until `t` seconds after the load (frames of 0.02 s).
    void until(double t) {
        while (frameNo < std::lround(t * 50)) frame();
    }
    double now() const { return frameNo * 0.02; }

    // The result is dereferenced unchecked, so the path must name an object in the current scene.
    engine::Object& object(const std::string& path) { return *engine->find(path); }
    Boss& boss() { return *object("Boss").behaviour<Boss>(); }
    engine::Animator& bossAnim() { return *object("Boss").animator; }
    int ch() { return object("Camera").animator->getInteger("ch"); }
    float bar() { return object("BossHud/Fill").hud->image->fill; }
    int bullets() { return static_cast<int>(engine->findAllWithTag("bullet").size()); }

    // A bullet spawned on the boss touches it in the next physics step.
    void shoot() {
        std::string err;
        auto t = engine->loadTemplate("Bullet", &err);
        // A failure here returns from shoot() only; the calling test goes on without a bullet.
        ASSERT_TRUE(t) << err;
        engine->spawn(t, object("Boss").position());
    }
    // Shoots until `hits` bullets have hurt the boss (one a frame, attack phases only).
    void hit(int hits) {
        for (int i = 0; i < hits;) {
            if (!boss().attacking()) {
                frame();
                continue;
            }
            shoot();
            frame();
            ++i;
        }
    }
};

TEST(Boss, FightOpensWithAnAttackAndPhasesLastFiveSeconds) {
    struct Sample {
        double t;
        bool attack;
    };
    // Samples sit 0.1 s either side of the changes at 5, 10 and 15 s. They must stay in ascending
    // order, since until() can't go back.
    const Sample samples[] = {{0.02, true}, {4.9, true}, {5.1, false}, {9.9, false}, {10.1, true}, {14.9, true}, {15.1, false}};
    World w;
    for (const Sample& s : samples) {
        w.until(s.t);
        SCOPED_TRACE(s.t);
        EXPECT_EQ(w.boss().attacking(), s.attack);
        EXPECT_EQ(w.bossAnim().getInteger("attack"), s.attack ? 1 : 0);
    }
}

TEST(Boss, RocksFallOnlyInAttackPhasesFromOneSecondEveryHalfSecond) {
    World w;
    w.until(20);
    ASSERT_FALSE(w.rocks.empty());
    std::vector<double> times;
    for (const Spawned& r : w.rocks) times.push_back(r.frame * 0.02);
    EXPECT_NEAR(times.front(), 1.0, 0.021) << "the first rock falls 1 s after the start";
    for (double t : times) {
        // A full cycle is 10 s with the attack first: a rock at 14.5 s has phase 4.5 and passes,
        // one at 5.0 s fails.
        const double phase = std::fmod(t, 10.0);
        EXPECT_TRUE(phase < 5.0 - 1e-6) << "a rock at " << t << " s, in a rest phase";
    }
    // 1.0 .. 4.5 s, then 10.0 .. 14.5 s: 8 + 10 rocks, half a second apart.
    EXPECT_EQ(times.size(), 18u);
    // The gap across the rest phase, 4.5 to 10.0 s, is over a second and is left out; the count
    // above catches a rock missing inside a phase.
    for (size_t i = 1; i < times.size(); ++i)
        if (times[i] - times[i - 1] < 1) { EXPECT_NEAR(times[i] - times[i - 1], 0.5, 0.021); }
}

TEST(Boss, RocksFallBetweenTheMarkersAtTheFirstMarkersHeightWhicheverIsLeft) {
    for (const char* scene : {"Boss1", "Boss2"}) {  // pos1 on the right, then on the left
        SCOPED_TRACE(scene);
        World w(scene);
        w.until(4.9);
        // Rocks at 1.0, 1.5 and so on to 4.5 s make eight.
        ASSERT_EQ(w.rocks.size(), 8u);
        float lo = 1e9f, hi = -1e9f;
        for (const Spawned& r : w.rocks) {
            EXPECT_GE(r.at.x, 4.0f);
            EXPECT_LE(r.at.x, 12.0f);
            // An exact height can be asked for because each position is noted in the frame the
            // rock appeared, before it has dropped.
            EXPECT_FLOAT_EQ(r.at.y, 8.0f);
            EXPECT_FLOAT_EQ(r.at.z, 0.0f);
            lo = std::min(lo, r.at.x);
            hi = std::max(hi, r.at.x);
        }
        EXPECT_GT(hi - lo, 2.0f) << "spread over the span, not one spot";
    }
}

TEST(Boss, RocksBreakOnTheGroundInsteadOfPilingUp) {
    World w;
    w.until(4.9);
    int falling = 0;
    // A destroyed object may still be listed, so those marked are not counted.
    for (auto& o : w.engine->objects()) falling += o->name == "BossRock" && !o->destroyed;
    EXPECT_LE(falling, 3) << "of 8 dropped, only those still in the air remain";
    EXPECT_EQ(w.engine->findWithTag("Rock")->tag, "Rock");
}

TEST(Boss, BulletInARestPhaseIsDestroyedAndDoesNoHarm) {
    World w;
    w.until(6);
    ASSERT_FALSE(w.boss().attacking());
    w.shoot();
    w.frame();
    EXPECT_EQ(w.bullets(), 0) << "destroyed";
    EXPECT_FLOAT_EQ(w.boss().health(), 100);
    EXPECT_FLOAT_EQ(w.bossAnim().layerWeight(1), 0) << "no hurt flash";
}

TEST(Boss, DamagingBulletTakesThreeAndFlashesForAFifthOfASecond) {
    World w;
    w.until(1);
    w.shoot();
    w.frame();
    EXPECT_EQ(w.bullets(), 0);
    EXPECT_FLOAT_EQ(w.boss().health(), 97);
    EXPECT_FLOAT_EQ(w.bossAnim().layerWeight(1), 1);
    // The hit frame plus 9 more is 0.18 s after the hit, still lit; two more make 0.22 s, dark.
    // Together they bracket the fifth of a second.
    w.frames(9);
    EXPECT_FLOAT_EQ(w.bossAnim().layerWeight(1), 1);
    w.frames(2);
    EXPECT_FLOAT_EQ(w.bossAnim().layerWeight(1), 0);
    w.frame();
    EXPECT_FLOAT_EQ(w.bar(), 0.97f);
}

TEST(Boss, TheThirtyFourthDamagingBulletKillsAndEmptiesTheBar) {
    World w;
    w.until(0.5);
    // 33 hits of 3 take 99 and leave 1. Starting at 0.5 s, they end at 1.16 s, well inside the
    // first attack.
    w.hit(33);
    w.frame();
    EXPECT_NEAR(w.boss().health(), 1, 1e-4);
    EXPECT_NEAR(w.bar(), 0.01f, 1e-4);
    EXPECT_EQ(w.bossAnim().getInteger("dead"), 0);
    w.hit(1);
    w.frame();
    EXPECT_LE(w.boss().health(), 0);
    // Health is now 1 - 3 = -2, yet the bar must stop at 0.
    EXPECT_FLOAT_EQ(w.bar(), 0);
    EXPECT_EQ(w.bossAnim().getInteger("dead"), 1);
    EXPECT_FALSE(w.object("Boss").firstCollider()->enabled());
    // A dead boss leaves bullets alone, and drops no more rocks.
    w.shoot();
    w.frames(2);
    EXPECT_EQ(w.bullets(), 1) << "it flies on";
    const size_t rocks = w.rocks.size();
    // This ends near 3.2 s, when a living boss would still be attacking and dropping a rock every
    // half second, and before the win leaves the scene.
    w.until(w.now() + 1.9);
    EXPECT_EQ(w.rocks.size(), rocks);
}

// The killing bullet and a second one reach the boss in the same physics step,
// before its frame update switches its collider off: the second is left alone.
TEST(Boss, ASecondBulletInTheKillingStepIsLeftAloneAndDoesNoHarm) {
    World w;
    w.until(0.5);
    w.hit(33);
    while (!w.boss().attacking()) w.frame();
    w.shoot();
    w.shoot();
    w.frame();
    EXPECT_LE(w.boss().health(), 0);
    // One hit leaves 1 - 3 = -2; a second would make it -5.
    EXPECT_GT(w.boss().health(), -3) << "one hit, not two";
    EXPECT_EQ(w.bullets(), 1);
}

// Each rest phase lays a gun at the next spot in turn; a spot whose gun still
// lies there is passed over, and a dead boss lays none.
TEST(Boss, RestPhasesLayGunsAtTheSpotsInTurnSkippingOneStillTaken) {
    World w;
    auto guns = [&w] {
        std::vector<float> xs;
        for (engine::Object* g : w.engine->findAllWithTag("Gun")) xs.push_back(g->position().x);
        // Sorted, so the comparisons don't depend on the order in which the engine lists the guns.
        std::sort(xs.begin(), xs.end());
        return xs;
    };
    w.until(4.9);
    EXPECT_TRUE(guns().empty()) << "none during the first attack";
    w.until(5.1);
    EXPECT_EQ(guns(), (std::vector<float>{3}));
    w.until(15.1);
    EXPECT_EQ(guns(), (std::vector<float>{3, 6}));
    // The third rest comes back to the first spot, so there are two spots. Being passed over still
    // uses up the turn, which is why the rest at 35 s tries the second.
    w.until(25.1);
    EXPECT_EQ(guns(), (std::vector<float>{3, 6})) << "the first spot's gun still lies there";
    for (engine::Object* g : w.engine->findAllWithTag("Gun"))
        if (g->position().x == 3) w.engine->destroy(g);  // taken
    w.until(35.1);
    EXPECT_EQ(guns(), (std::vector<float>{6})) << "its turn came at the second spot, which is taken";
    w.until(42.2);
    EXPECT_FALSE(w.object("BossHud/Win").activeSelf());
    w.hit(34);  // dead about 2 s before the next rest, which would lay at the first spot
    w.frame();
    EXPECT_TRUE(w.object("BossHud/Win").activeSelf()) << "the win is shown from the death";
    // Death comes near 42.9 s and the menu three seconds later, so 45.1 s is past the start of the
    // would-be rest but still in the boss scene. The assertion below guards that window.
    w.until(45.1);
    ASSERT_EQ(w.engine->sceneName(), "Boss1");
    EXPECT_EQ(guns(), (std::vector<float>{6})) << "a dead boss lays nothing";
}

TEST(Boss, CameraParameterMovesOnlyInTheFirstBossScene) {
    struct Case {
        const char* scene;
        int attacking, resting;
    };
    for (const Case& c : {Case{"Boss1", 0, 1}, Case{"Boss2", 1, 1}, Case{"Boss3", 1, 1}}) {
        SCOPED_TRACE(c.scene);
        World w(c.scene);
        // Read before any frame has run, so it is the height the scene gives the camera.
        const float homeY = w.object("Camera").position().y;
        w.frame();
        EXPECT_EQ(w.ch(), c.attacking);
        w.until(4.9);
        EXPECT_EQ(w.ch(), c.attacking);
        const float attackY = w.object("Camera").position().y;
        w.until(5.1);
        EXPECT_EQ(w.ch(), c.resting);
        w.until(9.9);
        EXPECT_EQ(w.ch(), c.resting);
        EXPECT_FLOAT_EQ(w.object("Camera").position().y, homeY) << "the rest view";
        if (c.attacking == 0) EXPECT_FLOAT_EQ(attackY, homeY + 1) << "the attack view stands higher";
        else EXPECT_FLOAT_EQ(attackY, homeY);
        // In Boss1 the parameter is 0 during an attack, so dying here shows that the death itself
        // sets it to 1.
        w.until(10.1);
        w.hit(34);  // dies in an attack phase
        w.frame();
        EXPECT_EQ(w.ch(), 1) << "after the death";
    }
}

TEST(Boss, WinLoadsTheMenuThreeSecondsLaterWithItsCounters) {
    struct Case {
        const char* scene;
        int dead1, dead2, dead3;
        bool end1, end2, end3;
    };
    const Case cases[] = {
        {"Boss1", 1, 1, 0, true, false, false},
        {"Boss2", 0, 1, 1, false, true, false},
        {"Boss3", 0, 0, 1, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        World w(c.scene);
        w.until(0.5);
        w.hit(34);
        const double died = w.now();
        // The extra second of margin ends the loop if the menu never loads, and the assertion
        // after it then fails instead of the test hanging.
        while (w.engine->sceneName() != "Menu" && w.now() < died + 4) {
            EXPECT_EQ(ControlGame::bossDead1 + ControlGame::bossDead2 + ControlGame::bossDead3, 0) << "not before the win";
            w.frame();
        }
        ASSERT_EQ(w.engine->sceneName(), "Menu");
        EXPECT_NEAR(w.now() - died, 3.0, 0.03);
        EXPECT_EQ(ControlGame::bossDead1, c.dead1);
        EXPECT_EQ(ControlGame::bossDead2, c.dead2);
        EXPECT_EQ(ControlGame::bossDead3, c.dead3);
        EXPECT_EQ(Boss::BossEnd1, c.end1);
        EXPECT_EQ(Boss::BossEnd2, c.end2);
        EXPECT_EQ(Boss::BossEnd3, c.end3);
    }
}

// The old rule turned bossDead2 into island 3's flag; bossDead2 is also
// written by the first boss's win, so it proves nothing about boss 2.
TEST(Boss, FlagsFollowOnlyWhatTheCountersProve) {
    struct Case {
        const char* name;
        int dead1, dead2, dead3;
        bool end1, end2;
    };
    // Boss 2 and boss 3 both write bossDead3 when beaten, so that counter proves island 2's flag
    // but can't prove island 3's.
    const Case cases[] = {
        {"new game", 0, 0, 0, false, false},
        {"boss 1 beaten (also the old rule's save)", 1, 1, 0, true, false},
        {"boss 2 or 3 beaten", 1, 1, 1, true, true},
        {"only bossDead2", 0, 1, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshRun();
        ControlGame::bossDead1 = c.dead1;
        ControlGame::bossDead2 = c.dead2;
        ControlGame::bossDead3 = c.dead3;
        Boss::FromCounters();
        EXPECT_EQ(Boss::BossEnd1, c.end1);
        EXPECT_EQ(Boss::BossEnd2, c.end2);
        EXPECT_FALSE(Boss::BossEnd3) << "only a win over boss 3 sets it";
    }
    // No World is made in this test, so nothing else would clear the counters afterwards.
    freshRun();
}

TEST(Boss, PauseMenuRestartReloadsTheBossScene) {
    World w;
    w.until(1);
    w.hit(5);
    ASSERT_LT(w.boss().health(), 100);
    // The scene keeps its name across a restart, so only the load count can show that it was
    // loaded again.
    const int64_t loads = w.engine->sceneLoads();
    w.object("Hud").behaviour<Pause>()->Restart();
    w.frameNo = 0;
    // The engine is called directly so that the frame doing the reload isn't counted, and frameNo
    // again means frames since the load.
    w.engine->frame();
    EXPECT_EQ(w.engine->sceneLoads(), loads + 1);
    EXPECT_EQ(w.engine->sceneName(), "Boss1");
    w.frame();
    EXPECT_FLOAT_EQ(w.boss().health(), 100);
    EXPECT_TRUE(w.boss().attacking()) << "the fight starts again with an attack";
}

}  // namespace
