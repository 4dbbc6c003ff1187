// The feather and star countdowns, the stick and its strike, springs.
#include "HeroWorld.h"

namespace herotest {
namespace {

int shownNumber(World& w, const char* text) { return std::stoi(w.text(text)); }

// The hero's countdown as the trace has it: the counter, shown or not.
int64_t counter(World& w, const std::string& key) {
    engine::TraceRow row;
    w->findWithTag("Player")->behaviour<Player>()->trace(row);
    for (auto& [k, v] : row.values)
        if (k == key) return std::get<int64_t>(v);
    ADD_FAILURE() << "no " << key << " in the trace";
    return 0;
}

// Runs frames until `t` seconds after `t0`.
void until(World& w, double t0, double t) {
    while (w->time() < t0 + t - 1e-9) w.frame();
}

// One feather: 19 after 0.1 s, one less each second, gravity 0.6 while it
// lasts. A second one 0.5 s later adds a second countdown: ticks at 0.1, 1.1,
// 2.1 ... and 0.62, 1.62 ..., so the feather ends at 10.1 s instead of 20.1 s.
TEST(HeroPickups, SecondFeatherDoublesTheCountdown) {
    World w;
    w.load();
    w.settle();
    w.spawnOnHero("Fether");
    w.frame();
    const double t0 = w->time();
    EXPECT_TRUE(w.hudShown("FetherIcon"));
    EXPECT_TRUE(w.hudShown("FetherImage"));
    EXPECT_FLOAT_EQ(w.body().gravityScale(), 0.6f);
    EXPECT_EQ(w.count("Fether"), 0);
    until(w, t0, 0.08);
    EXPECT_EQ(shownNumber(w, "FetherText"), 20);
    until(w, t0, 0.2);
    EXPECT_EQ(shownNumber(w, "FetherText"), 19);
    until(w, t0, 0.5);
    w.spawnOnHero("Fether");
    w.frame();
    until(w, t0, 0.7);
    EXPECT_EQ(shownNumber(w, "FetherText"), 18);
    until(w, t0, 1.7);
    EXPECT_EQ(shownNumber(w, "FetherText"), 16) << "two a second now";
    EXPECT_FLOAT_EQ(w.body().gravityScale(), 0.6f);
    until(w, t0, 10.05);
    EXPECT_EQ(shownNumber(w, "FetherText"), 0);
    EXPECT_TRUE(w.hudShown("FetherIcon"));
    until(w, t0, 10.2);
    EXPECT_EQ(w.text("FetherText"), "") << "the count goes with the power";
    EXPECT_FALSE(w.hudShown("FetherIcon"));
    EXPECT_FALSE(w.hudShown("FetherImage"));
    EXPECT_FLOAT_EQ(w.body().gravityScale(), 1);
}

// A countdown that ran out stays below zero: a later pickup lasts until the
// next frame update, which puts it away again.
TEST(HeroPickups, PowerTakenAfterTheFirstRanOutLastsOneFrame) {
    struct Case {
        const char* pickup;
        const char* text;
        const char* icon;
        const char* trace;
    };
    for (Case c : {Case{"Fether", "FetherText", "FetherIcon", "fether"}, Case{"StarPickup", "StarText", "StarIcon", "star"}}) {
        SCOPED_TRACE(c.pickup);
        World w;
        w.load();
        w.settle();
        w.spawnOnHero(c.pickup);
        w.frame();
        w.seconds(20);
        EXPECT_EQ(shownNumber(w, c.text), 0);
        EXPECT_TRUE(w.hudShown(c.icon));
        w.seconds(1);
        EXPECT_EQ(w.text(c.text), "") << "the count goes with the power";
        EXPECT_EQ(counter(w, c.trace), -1) << "it keeps counting below zero";
        EXPECT_FALSE(w.hudShown(c.icon));
        w.spawnOnHero(c.pickup);
        w.frame();
        EXPECT_FALSE(w.hudShown(c.icon));
        EXPECT_FLOAT_EQ(w.body().gravityScale(), 1);
        if (std::string(c.pickup) == "StarPickup") {
            w.spawnOnHero("Enemy");
            w.frame();
            EXPECT_FLOAT_EQ(w.health(), 80) << "no star power left";
        }
        w.seconds(1.05);
        EXPECT_LE(counter(w, c.trace), -3) << "two countdowns now";
        EXPECT_EQ(w.text(c.text), "");
    }
}

struct StrikeCase {
    int targets;
    int left;  // strikes left afterwards
};

// Each strike costs one strike, whether it reaches nothing (its clip ends it)
// or one target (the target ends it); a strike that reaches two costs two.
TEST(HeroPickups, StrikeCostsOneUnlessItReachesTwo) {
    for (StrikeCase c : {StrikeCase{0, 19}, StrikeCase{1, 19}, StrikeCase{2, 18}}) {
        SCOPED_TRACE(c.targets);
        World w;
        w.load();
        w.settle();
        w.spawnOnHero("Steck");
        w.frame();
        EXPECT_TRUE(w.hudShown("SteckImage"));
        engine::Vec3 at = w.at();
        for (int i = 0; i < c.targets; ++i) w.spawn("Target", {at.x + 1.0f, at.y + 0.4f * i, 0});
        w.frame();

        w.key("Q", true);
        w.axis(1);
        w.frame();
        w.key("Q", false);
        EXPECT_TRUE(w.player().Hitting);
        EXPECT_EQ(w.anim().state(), "strike");
        float x = w.at().x;
        w.frames(3);
        EXPECT_TRUE(w.shown("Hero/HitZone")) << "the strike reaches out";
        if (c.targets == 0) {
            EXPECT_FLOAT_EQ(w.at().x, x) << "no moving during a strike";
        }
        w.frames(12);
        EXPECT_FALSE(w.player().Hitting);
        EXPECT_FALSE(w.shown("Hero/HitZone"));
        EXPECT_EQ(shownNumber(w, "SteckText"), c.left);
        EXPECT_GT(w.at().x, x + 0.1f) << "free to run again";
    }
}

// Stick pickups: the first arms, each further one adds 20; at 0 the stick goes.
TEST(HeroPickups, StickRunsOutAfterItsStrikes) {
    World w;
    w.load();
    w.settle();
    w.tapKey("Q");
    EXPECT_FALSE(w.player().Hitting) << "no strike without the stick";
    w.spawnOnHero("Steck");
    w.frame();
    w.spawnOnHero("Steck");
    w.frame();
    EXPECT_EQ(shownNumber(w, "SteckText"), 40);
    for (int i = 0; i < 40; ++i) {
        w.tapKey("Q");
        w.frames(15);
    }
    EXPECT_EQ(shownNumber(w, "SteckText"), 0);
    EXPECT_FALSE(w.hudShown("SteckImage"));
    w.button("Hit", true);
    w.frame();
    EXPECT_FALSE(w.player().Hitting);
}

// A spring throws the hero up at 20 only from the air, even with the feather.
TEST(HeroPickups, SpringBouncesOnlyFromTheAir) {
    struct Case {
        const char* name;
        bool inAir, feather;
    };
    for (Case c : {Case{"on the ground", false, false}, Case{"in the air", true, false}, Case{"with the feather", true, true}}) {
        SCOPED_TRACE(c.name);
        World w;
        w.load();
        w.settle();
        if (c.feather) {
            w.spawnOnHero("Fether");
            w.frame();
        }
        if (c.inAir) {
            w.tapKey("Space");
            w.frames(10);
        }
        w.heard.take();
        engine::Object* pad = w.spawnOnHero("Pad");
        w.frame();
        EXPECT_EQ(pad->animator->getInteger("spring"), c.inAir ? 1 : 0);
        EXPECT_EQ(w.count("Pad"), 1) << "springs stay";
        if (c.inAir) {
            EXPECT_NEAR(w.body().velocity().y, 20, 1e-4);
            EXPECT_EQ(w.heard.take(), std::vector<std::string>{kJump});
            EXPECT_FALSE(Player::NotJumping);
        } else {
            EXPECT_NEAR(w.body().velocity().y, 0, 1e-3);
            EXPECT_TRUE(w.heard.take().empty());
        }
    }
}

}  // namespace
}  // namespace herotest
