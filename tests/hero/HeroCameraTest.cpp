// The camera follows the hero's follow point horizontally, 2 % of the gap a
// frame at rest and 5 % while the stick is pushed, once the hero is more than
// 6 units from the far object.
#include "HeroWorld.h"

namespace herotest {
namespace {

float followX(World& w) { return w.obj("Hero/CameraFollow").position().x; }

TEST(HeroCamera, ClosesTwoOrFivePercentOfTheGapAFrame) {
    struct Case {
        float hor, share;
    };
    for (Case c : {Case{0, 0.02f}, Case{1, 0.05f}, Case{-1, 0.05f}}) {
        SCOPED_TRACE(c.hor);
        World w;
        w.load();
        w.settle();
        w.obj("Far").setPosition({-100, 2, 0});
        engine::Object& cam = w.obj("Camera");
        cam.setPosition({cam.position().x, 4.5f, -9});
        w.axis(c.hor);
        w.frame();  // the speed is set after the camera has moved, for the next frame
        for (int f = 0; f < 20; ++f) {
            float before = cam.position().x, target = followX(w);
            w.frame();
            EXPECT_NEAR(cam.position().x, before + (target - before) * c.share, 1e-4) << f;
            EXPECT_FLOAT_EQ(cam.position().y, 4.5f) << "never vertically";
            EXPECT_FLOAT_EQ(cam.position().z, -2) << "z: the follow point's less 2";
        }
    }
}

TEST(HeroCamera, StillWhileWithinSixUnitsOfTheFarObject) {
    World w;
    w.load();
    w.settle();
    engine::Object& cam = w.obj("Camera");
    cam.setPosition({10, 5, -9});
    w.axis(1);
    w.seconds(1.1);  // 5.5 units away
    EXPECT_EQ(cam.position(), (engine::Vec3{10, 5, -9}));
    w.seconds(0.2);  // past 6
    EXPECT_GT(cam.position().x, 10);
    EXPECT_FLOAT_EQ(cam.position().z, -2);
}

// In a boss scene the camera's x stays; its z still follows.
TEST(HeroCamera, BossSceneKeepsTheCameraX) {
    World w;
    w.load("Boss1");
    w.settle();
    w.obj("Far").setPosition({-100, 2, 0});
    engine::Object& cam = w.obj("Camera");
    cam.setPosition({10, 5, -9});
    w.axis(1);
    w.seconds(1);
    EXPECT_FLOAT_EQ(cam.position().x, 10);
    EXPECT_FLOAT_EQ(cam.position().z, -2);
}

}  // namespace
}  // namespace herotest
