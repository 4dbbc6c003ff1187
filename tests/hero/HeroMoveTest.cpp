// Running, facing, the ground test and the jump.
#include "HeroWorld.h"

namespace herotest {
namespace {

struct RunCase {
    float hor;
    float facing;  // the hero's x scale afterwards
    int dir;       // Bullet::Dir afterwards
};

// One second of the stick at `hor`: 5 units a second at full deflection,
// whatever speed the scene stored (the fixture stores 9); the facing turns
// fully even for a slight push.
TEST(HeroMove, RunsAtFiveUnitsASecondAndFacesTheWayItRuns) {
    for (RunCase c : {RunCase{1, 0.23f, 1}, RunCase{-1, -0.23f, -1}, RunCase{0.2f, 0.23f, 1}, RunCase{-0.5f, -0.23f, -1}}) {
        SCOPED_TRACE(c.hor);
        World w;
        w.load();
        w.settle();
        Bullet::Dir = -c.dir;
        float x0 = w.at().x;
        w.axis(c.hor);
        w.seconds(1);
        EXPECT_NEAR(w.at().x - x0, 5 * c.hor, 1e-3);
        EXPECT_FLOAT_EQ(w.hero().localScale.x, c.facing);
        EXPECT_EQ(Bullet::Dir, c.dir);
        EXPECT_EQ(w.anim().getInteger("run"), 1);
        EXPECT_EQ(w.anim().getInteger("Idle"), 0);
        EXPECT_EQ(w.anim().state(), "run");
        w.axis(0);
        w.frame();
        EXPECT_FLOAT_EQ(w.hero().localScale.x, c.facing) << "at rest the hero keeps its facing";
        EXPECT_EQ(w.anim().getInteger("run"), 0);
        EXPECT_EQ(w.anim().getInteger("Idle"), 1);
    }
}

// The ground ends at x = 60. The ground points lie 0.32 units either side
// of the hero's centre; any one of them on ground is enough.
TEST(HeroMove, GroundedWhenAnyGroundPointIsCovered) {
    struct Case {
        float x;
        bool grounded;
    };
    World w;
    w.load();
    w.settle();
    for (Case c : {Case{59.0f, true}, Case{59.9f, true}, Case{60.2f, true}, Case{60.5f, false}, Case{61.0f, false}}) {
        SCOPED_TRACE(c.x);
        w.teleport({c.x, 2.0f, 0});
        w.frame();
        EXPECT_EQ(w.player().isTouched, c.grounded);
        EXPECT_EQ(Player::NotJumping, w.player().isTouched) << "the blocks see the same answer";
    }
}

TEST(HeroMove, JumpsOnlyFromTheGroundAndOnlyOnThePress) {
    World w;
    w.load();
    w.settle();
    w.key("Space", true);
    w.frame();
    EXPECT_NEAR(w.body().velocity().y, 16.02f, 1e-4) << "16 plus the frame time";
    EXPECT_FALSE(Player::NotJumping);
    EXPECT_EQ(w.anim().getInteger("Jump"), 1);
    EXPECT_EQ(w.heard.take(), std::vector<std::string>{kJump});
    EXPECT_EQ(w.count("Smoke"), 1);

    w.frames(5);  // still holding the key: no second jump
    EXPECT_LT(w.body().velocity().y, 16.0f);
    EXPECT_FALSE(w.player().isTouched);
    w.key("Space", false);
    w.frame();
    w.button("Jump", true);  // a press in the air is neither a jump nor kept for the landing
    w.frame();
    w.button("Jump", false);
    float vy = w.body().velocity().y;
    EXPECT_LT(vy, 16.0f);
    w.seconds(2);
    EXPECT_TRUE(w.player().isTouched);
    EXPECT_EQ(w.anim().getInteger("Jump"), 0);
    EXPECT_NEAR(w.body().velocity().y, 0, 1e-3) << "landed and stays";
    EXPECT_TRUE(w.heard.take().empty());

    w.button("Jump", true);  // the on-screen button jumps as Space does
    w.frame();
    EXPECT_NEAR(w.body().velocity().y, 16.02f, 1e-4);
}

// Step 19: the blocks' bump counter goes back to 0 on ground, also in the frame of a jump.
TEST(HeroMove, GroundResetsTheBumpCounter) {
    World w;
    w.load();
    w.settle();
    w.key("Space", true);
    SolidBoxScript::BoxCount = 3;
    w.frame();
    EXPECT_EQ(SolidBoxScript::BoxCount, 0);
    SolidBoxScript::BoxCount = 3;
    w.frames(3);
    EXPECT_EQ(SolidBoxScript::BoxCount, 3) << "in the air it is left alone";
}

}  // namespace
}  // namespace herotest
