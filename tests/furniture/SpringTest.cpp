#include "FurnitureWorld.h"

namespace {

using furniture_test::World;

TEST(Spring, RestsUntilTheHeroSetsItsBounce) {
    World w("Spring");
    engine::Animator& a = *w.obj("Spring").animator;
    w.frames(100);
    EXPECT_EQ(a.state(), "rest");
    EXPECT_EQ(a.getInteger("spring"), 0);
}

TEST(Spring, TheEndOfTheBounceClipCallsSpringOff) {
    World w("Spring");
    engine::Animator& a = *w.obj("Spring").animator;
    w.frames(5);
    for (int bounce = 0; bounce < 2; ++bounce) {
        a.setInteger("spring", 1);  // what the hero does when it lands on the pad from the air
        int frames = 0;
        while (a.getInteger("spring") == 1 && frames < 200) {
            w.frames(1);
            ++frames;
            if (a.getInteger("spring") == 1) { EXPECT_EQ(a.state(), "bounce"); }
        }
        EXPECT_EQ(a.getInteger("spring"), 0) << "SpringOff never came";
        // The whole bounce plays: its clip is a quarter of a second.
        EXPECT_NEAR(frames * 0.02f, a.def().clips.at("bounce").duration(), 0.021f);
        w.frames(1);
        EXPECT_EQ(a.state(), "rest");
    }
}

}  // namespace
