// Boxes and coin blocks with the real hero on the hero fixture's flat ground
// (top at y = 1; the hero stands at x = 10 with its head at about y = 2.9 and
// jumps about 3.2 high). Blocks are spawned where each test needs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../hero/HeroWorld.h"
#include "furniture/SolidBox10.h"
#include "furniture/SolidBoxScript.h"
#include "hero/Player.h"

namespace {

using herotest::World;

constexpr float kBlockY = 4.2f;  // a block's centre that a jump from the ground reaches with the head

struct Blocks : ::testing::Test {
    World w;
    void SetUp() override {
        w.load();
        w.settle();
    }
    engine::Object& block(const char* templ, float x, float y = kBlockY) {
        engine::Object* o = w.spawn(templ, {x, y, 0});
        w.frame();
        return *o;
    }
    void jump() {
        w.key("Space", true);
        w.frame();
        w.key("Space", false);
    }
    // Jumps from the ground and lands again.
    void jumpAndLand() {
        jump();
        w.seconds(1.2);
        ASSERT_TRUE(w.player().isTouched);
    }
    bool gone(engine::Object& o) { return !engine::ObjectRef(&o) || o.destroyed; }
    bool alive(const engine::ObjectRef& r) { return static_cast<bool>(r); }
    int hit(engine::Object& o) { return o.animator->getInteger("Hit"); }
};

TEST_F(Blocks, AJumpUnderABoxBreaksItIntoPiecesAndTheSmokeIsAlwaysTheHitTemplate) {
    engine::ObjectRef box = &block("Box", 10);
    jump();
    for (int f = 0; f < 25 && alive(box); ++f) w.frame();
    EXPECT_FALSE(alive(box));
    EXPECT_EQ(SolidBoxScript::BoxCount, 1);
    EXPECT_FALSE(Player::NotJumping);
    EXPECT_EQ(w.count("BoxPieces"), 1);
    EXPECT_EQ(w.count("hit"), 1) << "the smoke is the resource template \"hit\"";
    for (auto& o : w->objects())
        if (o->name == "Smoke") { EXPECT_LT(o->position().y, 2.5f) << "only the hero's own jump smoke, not the box's given template"; }
}

// Two blocks side by side over the hero's head: one jump touches both in the
// same step. Only the first reacts; the second is counted. After landing the
// next jump under the second bumps it.
TEST_F(Blocks, TwoBlocksInOneJumpOnlyTheFirstReactsUntilTheHeroLands) {
    engine::ObjectRef box = &block("Box", 10);
    engine::Object& coins = block("CoinBlock", 11);
    w.teleport({10.5f, w.at().y, 0});
    w.frames(5);
    jump();
    int most = 0;
    for (int f = 0; f < 20; ++f) {
        w.frame();
        most = std::max(most, SolidBoxScript::BoxCount);
    }
    EXPECT_EQ(most, 2);
    int reacted = int(!alive(box)) + int(Player::CoinsCount == 1);
    EXPECT_EQ(reacted, 1) << "box broken: " << !alive(box) << ", coins: " << Player::CoinsCount;
    w.seconds(1);
    ASSERT_TRUE(w.player().isTouched);
    EXPECT_EQ(SolidBoxScript::BoxCount, 0) << "standing on ground resets the count";

    // Under whichever is left, alone.
    const bool boxLeft = alive(box);
    const int before = Player::CoinsCount;
    w.teleport({boxLeft ? 9.8f : 11.2f, w.at().y, 0});
    w.frames(5);
    jumpAndLand();
    EXPECT_FALSE(alive(box));
    EXPECT_EQ(Player::CoinsCount, boxLeft ? before : before + 1);
    EXPECT_EQ(coins.animator->state(), "rest");
}

// Touched from below while standing on the ground: counted, no reaction.
TEST_F(Blocks, ABlockTouchedWhileTheHeroStandsOnTheGroundDoesNotReact) {
    float head = w.hero().firstCollider()->bounds().max.y;
    engine::ObjectRef box = &block("Box", 10, head + 0.5f + 0.02f);
    engine::Object& coins = block("CoinBlock", 12, head + 0.5f + 0.02f);
    for (int i = 0; i < 3; ++i) {
        w.teleport({10, w.at().y + 0.05f, 0});  // nudged up against the box
        w.frames(3);
        w.teleport({12, w.at().y + 0.05f, 0});
        w.frames(3);
    }
    EXPECT_TRUE(Player::NotJumping);
    EXPECT_TRUE(alive(box));
    EXPECT_EQ(hit(coins), 0);
    EXPECT_EQ(Player::CoinsCount, 0);
}

// The from-below test itself, on a probe collider whose top is just below or
// above the block's position less the 0.1 margin (the physics shapes carry a
// skin of 0.01).
TEST_F(Blocks, FromBelowNeedsTheColliderTopMoreThanATenthBelowTheBlock) {
    engine::Object& blk = block("Box", 20, 6);
    struct Case {
        float top;  // the probe's top edge
        const char* tag;
        bool counted, reacts;
    };
    Player::NotJumping = false;
    for (Case k : {Case{5.85f, "Player", true, true}, Case{5.95f, "Player", false, false}, Case{5.5f, "Enemy", false, false},
                   Case{6.5f, "Player", false, false}}) {
        SCOPED_TRACE(testing::Message() << k.top << " " << k.tag);
        engine::Object* probe = w->createObject("Probe");
        probe->tag = k.tag;
        auto c = std::make_unique<engine::Collider>();
        c->size = {0.5f, 0.5f};
        c->owner = probe;
        probe->colliders.push_back(std::move(c));
        probe->setPosition({30, k.top - 0.25f, 0});
        w->activate(*probe);
        SolidBoxScript::BoxCount = 0;
        EXPECT_EQ(SolidBoxScript::bumpedFromBelow(blk, *probe->firstCollider()), k.reacts);
        EXPECT_EQ(SolidBoxScript::BoxCount, k.counted ? 1 : 0);
        w->destroy(probe);
    }
    SolidBoxScript::BoxCount = 1;  // a block already bumped in this jump
    engine::Object* probe = w->createObject("Probe");
    probe->tag = "Player";
    probe->colliders.push_back(std::make_unique<engine::Collider>());
    probe->colliders[0]->owner = probe;
    probe->setPosition({30, 5, 0});
    w->activate(*probe);
    EXPECT_FALSE(SolidBoxScript::bumpedFromBelow(blk, *probe->firstCollider()));
    EXPECT_EQ(SolidBoxScript::BoxCount, 2) << "counted even when it does not react";
    Player::NotJumping = true;
    SolidBoxScript::BoxCount = 0;
    EXPECT_FALSE(SolidBoxScript::bumpedFromBelow(blk, *probe->firstCollider())) << "grounded heroes never bump";
}

// A hero standing on a block and jumping from it never bumps it.
TEST_F(Blocks, AHeroStandingOnABlockNeverBumpsIt) {
    engine::ObjectRef box = &block("Box", 14, 1.5f);
    engine::Object& coins = block("CoinBlock", 16, 1.5f);
    for (float x : {14.0f, 16.0f}) {
        w.teleport({x, 3.2f, 0});
        w.seconds(0.5);
        ASSERT_TRUE(w.player().isTouched);
        for (int i = 0; i < 2; ++i) jumpAndLand();
    }
    EXPECT_TRUE(alive(box));
    EXPECT_EQ(Player::CoinsCount, 0);
    EXPECT_EQ(hit(coins), 0);
}

TEST_F(Blocks, AnEndlessCoinBlockPaysAtEveryBumpAndNeverEmpties) {
    engine::Object& coins = block("CoinBlock", 10);
    for (int i = 1; i <= 5; ++i) {
        jumpAndLand();
        EXPECT_EQ(Player::CoinsCount, i);
        EXPECT_EQ(coins.animator->state(), "rest");
    }
}

// The coin is counted when the bump clip calls CoinUp, not at the contact:
// the count and the pop-up come in the same frame.
TEST_F(Blocks, EachCoinIsCountedWhenTheBumpClipCallsCoinUp) {
    engine::Object& coins = block("CoinBlock", 10);
    jump();
    int contactFrame = -1, payFrame = -1;
    for (int f = 0; f < 40; ++f) {
        w.frame();
        if (contactFrame < 0 && hit(coins) == 1) {
            contactFrame = f;
            EXPECT_EQ(Player::CoinsCount, 0);
        }
        if (payFrame < 0 && Player::CoinsCount > 0) {
            payFrame = f;
            EXPECT_EQ(w.count("BlockCoinUp"), 1) << "the pop-up with the coin";
        }
    }
    ASSERT_GE(contactFrame, 0);
    EXPECT_GT(payFrame, contactFrame);
    EXPECT_EQ(Player::CoinsCount, 1);
    EXPECT_EQ(hit(coins), 0) << "the clip's end rests the block";
}

// The coins of a limited block are drawn 1 to 4 when the level starts.
TEST_F(Blocks, ALimitedBlockHoldsOneToFourCoins) {
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) seen.insert(block("CoinBlock10", 20 + i, 8).behaviour<SolidBox10>()->coinsLeft());
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}

// A block with one coin pays it, shows its empty state and pays nothing more,
// by head, stick or bullet.
TEST_F(Blocks, ALimitedBlockWithOneCoinPaysOnceThenStaysEmpty) {
    engine::Object* one = nullptr;
    for (int i = 0; !one && i < 40; ++i) {
        engine::Object& b = block("CoinBlock10", 10, kBlockY + 10 + 2 * i);
        if (b.behaviour<SolidBox10>()->coinsLeft() == 1) one = &b;
    }
    ASSERT_TRUE(one);
    one->setPosition({10, kBlockY, 0});
    w.frames(2);
    jumpAndLand();
    EXPECT_EQ(Player::CoinsCount, 1);
    EXPECT_EQ(one->animator->state(), "empty");
    EXPECT_EQ(hit(*one), 2);
    jumpAndLand();
    w.spawn("Bullet", one->position());
    w.seconds(0.5);
    EXPECT_EQ(Player::CoinsCount, 1);
    EXPECT_EQ(one->animator->state(), "empty");
    EXPECT_EQ(one->behaviour<SolidBox10>()->coinsLeft(), 0);
}

// A long frame (a stall) runs the bump clip's coin and its end together: the
// block that has just paid its last coin keeps "Hit" until its update shows it
// empty, and never looks full again in between.
TEST_F(Blocks, ALongFramePayingTheLastCoinNeverShowsTheBlockFullAgain) {
    engine::Object* one = nullptr;
    for (int i = 0; !one && i < 40; ++i) {
        engine::Object& b = block("CoinBlock10", 20, kBlockY + 10 + 2 * i);
        if (b.behaviour<SolidBox10>()->coinsLeft() == 1) one = &b;
    }
    ASSERT_TRUE(one);
    one->setPosition({20, 2, 0});
    w.frames(2);
    w.spawn("Bullet", one->position());
    for (int f = 0; f < 10 && one->animator->state() != "bump"; ++f) w.frame();
    ASSERT_EQ(one->animator->state(), "bump");
    w->frame(0.2);
    EXPECT_EQ(Player::CoinsCount, 1);
    EXPECT_EQ(hit(*one), 1) << "the clip's end leaves an emptied block as it is";
    w.frame();
    EXPECT_EQ(one->animator->state(), "empty");
}

struct StrikeCase {
    const char* block;
    bool reacts;
};

// The stick and bullets bump a limited block from the side, whatever the
// bump count; they do nothing to an endless block. A strike that reaches a
// box or a limited block ends there: UnHit.
TEST_F(Blocks, StrikesAndBulletsBumpALimitedBlockAndBreakABoxFromAnySide) {
    w.spawnOnHero("Steck");
    w.spawnOnHero("GunPickup");
    w.frames(2);
    for (StrikeCase k : {StrikeCase{"CoinBlock10", true}, StrikeCase{"CoinBlock", false}, StrikeCase{"Box", true}}) {
        for (bool bullet : {false, true}) {
            SCOPED_TRACE(testing::Message() << k.block << (bullet ? " shot" : " struck"));
            SolidBoxScript::BoxCount = 7;
            Player::CoinsCount = 0;
            engine::Vec3 at = w.at();
            engine::ObjectRef b = w.spawn(k.block, {at.x + 1.1f, at.y + 0.2f, 0});
            w.frame();
            const char* key = bullet ? "E" : "Q";
            w.key(key, true);
            w.frame();
            w.key(key, false);
            bool hitSeen = false;
            for (int f = 0; f < 20; ++f) {
                w.frame();
                if (b && b->animator) hitSeen = hitSeen || hit(*b) == 1;
            }
            EXPECT_FALSE(w.player().Hitting) << "the strike is over";
            if (bullet) { EXPECT_EQ(w.count("Bullet"), k.reacts ? 0 : 1) << "the bullet is used up, or flies through"; }
            if (std::string(k.block) == "Box") {
                EXPECT_FALSE(alive(b));
            } else {
                EXPECT_EQ(hitSeen, k.reacts);
                EXPECT_EQ(Player::CoinsCount, k.reacts ? 1 : 0);
            }
            if (b) w->destroy(b.get());
            for (engine::Object* o : w->findAllWithTag("bullet")) w->destroy(o);
            w.seconds(0.5);
        }
    }
}

// Every strike that reaches a box or a limited block calls UnHit: one that
// reaches both costs two strikes.
TEST_F(Blocks, AStrikeReachingABoxAndALimitedBlockCostsTwo) {
    w.spawnOnHero("Steck");
    w.frame();
    engine::Vec3 at = w.at();
    w.spawn("Box", {at.x + 1.1f, at.y - 0.2f, 0});
    w.spawn("CoinBlock10", {at.x + 1.1f, at.y + 0.8f, 0});
    w.frame();
    w.tapKey("Q");
    w.seconds(0.5);
    EXPECT_EQ(w.text("SteckText"), "18");
    int logged = 0;
    for (auto& l : w->log().lines) logged += l == "hit";
    EXPECT_EQ(logged, 1) << "the box logs the strike";
}

// Two bullets reach the box in the same step: it breaks once, one set of pieces.
TEST_F(Blocks, TwoBulletsInOneStepBreakABoxOnce) {
    engine::Object& placed = block("Box", 20, 2);
    engine::ObjectRef box = &placed;
    w.spawn("Bullet", placed.position());
    w.spawn("Bullet", placed.position());
    w.frames(2);
    EXPECT_FALSE(alive(box));
    EXPECT_EQ(w.count("BoxPieces"), 1);
}

TEST_F(Blocks, ARollingRockBreaksABox) {
    engine::ObjectRef box = &block("Box", 20, 1.5f);
    engine::Object* rock = w.spawn("Boulder", {18, 1.5f, 0});
    w.frame();
    rock->body->setVelocity({6, 0});
    for (int f = 0; f < 50 && alive(box); ++f) w.frame();
    EXPECT_FALSE(alive(box));
    EXPECT_EQ(w.count("BoxPieces"), 1);
    w.seconds(0.6);
    EXPECT_EQ(w.count("BoxPieces"), 0) << "the pieces go once they have flown";
    EXPECT_EQ(Player::CoinsCount, 0);
}

// The pop-up rises 2 units a second, is transparent after 2 s and gone at 4 s.
TEST_F(Blocks, ThePopUpRisesFadesAndGoesAfterFourSeconds) {
    engine::ObjectRef pop = w.spawn("BlockCoinUp", {30, 5, 0});
    w.frame();  // its first frame: opaque, one step up
    EXPECT_FLOAT_EQ(pop->sprite->color.a, 1);
    w.seconds(1);
    EXPECT_NEAR(pop->position().y, 5 + 2 * 1.02f, 1e-3);
    EXPECT_NEAR(pop->sprite->color.a, 0.5f, 1e-4);
    w.seconds(1);
    EXPECT_NEAR(pop->sprite->color.a, 0, 1e-4) << "transparent at 2 s";
    w.seconds(1.9);
    EXPECT_TRUE(alive(pop));
    w.seconds(0.1);
    EXPECT_FALSE(alive(pop)) << "gone 4 s after its first frame";
}

}  // namespace
