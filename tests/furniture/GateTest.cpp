#include "FurnitureWorld.h"
#include "hero/Player.h"

namespace {

using furniture_test::World;

// A gate scene with the hero's class-wide state as a level leaves it: diamonds
// counted, the gun held, no walk-out yet.
struct GateScene : ::testing::Test {
    World w{"Gate"};
    engine::Object& gate = w.obj("Gate");
    engine::Object& key = w.obj("Key");
    engine::Collider& wall = *gate.findChild("GateCollider")->firstCollider();

    void SetUp() override {
        Player::DimoundMax = 3;
        Player::DimondCound = 0;
        Player::GameEnd = false;
        Player::OnGun = true;
        w.frames(2);
    }
    void TearDown() override {
        Player::DimondCound = 0;
        Player::GameEnd = false;
        Player::OnGun = false;
    }
    // Moves the key into the gate's zone and back out again.
    void touch(engine::Object& who) {
        who.setPosition({gate.position().x - 1.5f, 2, 0});
        w.frames(3);
        who.setPosition({3, 2, 0});
        w.frames(3);
    }
    bool open() const { return !wall.enabled(); }
};

TEST_F(GateScene, OpensOnlyWithAllDiamonds) {
    for (int diamonds : {0, 1, 2}) {
        Player::DimondCound = diamonds;
        touch(key);
        EXPECT_FALSE(open()) << diamonds << " diamonds";
        EXPECT_FALSE(Player::GameEnd);
        EXPECT_TRUE(Player::OnGun);
        EXPECT_EQ(gate.animator->state(), "closed");
    }
    // A later contact after the last diamond opens it, and in the same step
    // starts the walk out and takes the gun.
    Player::DimondCound = 3;
    touch(key);
    EXPECT_TRUE(open());
    EXPECT_TRUE(Player::GameEnd);
    EXPECT_FALSE(Player::OnGun);
    EXPECT_NE(gate.animator->state(), "closed");
    w.frames(50);
    EXPECT_EQ(gate.animator->state(), "open");
}

TEST_F(GateScene, OnlyTheGateeKeyOpensIt) {
    Player::DimondCound = 5;  // more than enough counts too, but not for a stranger
    key.tag = "Player";
    touch(key);
    EXPECT_FALSE(open());
    EXPECT_FALSE(Player::GameEnd);
    key.tag = "Gatee";
    touch(key);
    EXPECT_TRUE(open());
}

TEST_F(GateScene, BlocksTheWayUntilItOpens) {
    engine::Object& pusher = w.obj("Pusher");
    auto runAtGate = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            pusher.body->setVelocity({5, pusher.body->velocity().y});
            w.frames(1);
        }
    };
    runAtGate(150);
    EXPECT_NEAR(pusher.position().x, gate.position().x - 0.3f - 0.4f, 0.05f) << "stopped at the closed gate";
    Player::DimondCound = 3;
    touch(key);
    runAtGate(100);
    EXPECT_GT(pusher.position().x, gate.position().x + 2);
}

}  // namespace
