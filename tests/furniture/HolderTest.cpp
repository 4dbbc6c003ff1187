/*
 * Steps the "Holder" scene frame by frame and checks that a crate landing from above starts one
 * limited sink, while a crate thrown up from below starts none, with the animator's "hold" integer
 * showing whether a hold is running.
 */
#include "FurnitureWorld.h"

namespace {

using furniture_test::World;

TEST(Holder, SinksOnceUnderACrateLandingOnIt) {
    World w("Holder");
    engine::Object& holder = w.obj("Landed");
    engine::Animator& a = *holder.animator;
    float y0 = holder.position().y;
    bool held = false;
    for (int f = 0; f < 100; ++f) {
        w.frames(1);
        // Latched, because "hold" is back at 0 by the end of the 100 frames and a single read
        // there would miss it.
        held = held || a.getInteger("hold") == 1;
    }
    EXPECT_TRUE(held) << "the landing starts the hold";
    // 20 HoldOn calls, each 2 x frame time down.
    EXPECT_NEAR(holder.position().y, y0 - 20 * 2 * 0.02f, 1e-3f);
    EXPECT_EQ(a.getInteger("hold"), 0) << "ReHold ended it";
    // The crate lying on it starts no further hold, though it settles after each step down.
    float settled = holder.position().y;
    w.frames(200);
    EXPECT_EQ(holder.position().y, settled);
    EXPECT_NEAR(w.obj("Dropped").position().y, settled + 0.25f + 0.5f, 0.05f);
}

TEST(Holder, IgnoresABumpFromBelow) {
    World w("Holder");
    engine::Object& holder = w.obj("Bumped");
    engine::Object& crate = w.obj("Thrown");
    float y0 = holder.position().y;
    w.frames(5);
    crate.body->setVelocity({0, 14});
    float highest = 0;
    for (int f = 0; f < 150; ++f) {
        w.frames(1);
        highest = std::max(highest, crate.position().y);
        EXPECT_EQ(holder.animator->getInteger("hold"), 0) << "frame " << f;
    }
    // The peak is the crate's centre, 0.25 + 0.5 = 0.75 below the holder's; without this check a
    // throw that fell short would pass too.
    EXPECT_NEAR(highest, y0 - 0.25f - 0.5f, 0.1f) << "the crate reached the holder's underside";
    EXPECT_EQ(holder.position().y, y0);
}

}  // namespace
