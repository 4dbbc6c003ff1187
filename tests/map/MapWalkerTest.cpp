// The map hero's walking and the camera that follows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../menus/GameWorld.h"
#include "engine/animation/Animator.h"
#include "engine/render/Render.h"

namespace {

// Loads the first island's map and runs one frame, so that the start hooks are done before a test
// moves or reads anything. The tests set the axis, run frames and compare positions; an axis value
// counts from the next frame and stays until it is changed. Full deflection is 5 units a second,
// or 0.1 units in each of the 50 frames.
struct Walk : gameworld::World {
    Walk() {
        load("Levels");
        frame();
    }
    engine::Object& hero() { return object("MapHero"); }
    engine::Object& camera() { return object("Camera"); }
    engine::Animator& anim() { return *hero().animator; }
    void hor(float v) { engine->input().axisEvent("Hor", v); }
};

TEST(MapWalker, HalfDeflectionForOneSecondWalksTwoAndAHalfUnits) {
    Walk w;
    float x0 = w.hero().position().x;
    w.hor(0.5f);
    // 50 frames make one second: 0.5 of 0.1 is 0.05 units a frame, 2.5 in all.
    w.frames(50);
    EXPECT_NEAR(w.hero().position().x - x0, 2.5f, 1e-3f);
    EXPECT_FLOAT_EQ(w.hero().localScale.x, 0.23f);
    EXPECT_EQ(w.anim().getInteger("run"), 1);
    EXPECT_EQ(w.anim().getInteger("Idle"), 0);
}

TEST(MapWalker, UntouchedAxisStandsStillAndKeepsTheFacing) {
    Walk w;
    w.hor(-1);
    w.frame();
    w.hor(0);
    // Reading the position after hor(0) is early enough, since the hero moves only when a frame
    // runs. Exact equality five frames later rules out any coasting.
    engine::Vec3 p = w.hero().position();
    w.frames(5);
    EXPECT_EQ(w.hero().position(), p);
    EXPECT_FLOAT_EQ(w.hero().localScale.x, -0.23f);
    EXPECT_EQ(w.anim().getInteger("run"), 0);
    EXPECT_EQ(w.anim().getInteger("Idle"), 1);
}

// The x scale is written, not flipped; y and z are never touched.
TEST(MapWalker, FacingFollowsTheSignOfTheAxisAtOnce) {
    Walk w;
    engine::Vec3 s = w.hero().localScale;
    // Starting mirrored makes the first step to the right show that the scale is set positive and
    // does not reverse the walk. The second and fourth steps repeat the sign before them, where
    // flipping the scale would turn the hero the wrong way.
    w.hero().localScale.x = -0.23f;
    struct Step {
        float axis;
        float scaleX;
        float dx;
    } steps[] = {{0.3f, 0.23f, 0.03f}, {1, 0.23f, 0.1f}, {-0.3f, -0.23f, -0.03f}, {-1, -0.23f, -0.1f}, {0, -0.23f, 0}};
    for (auto st : steps) {
        float x0 = w.hero().position().x;
        w.hor(st.axis);
        w.frame();
        EXPECT_FLOAT_EQ(w.hero().localScale.x, st.scaleX) << st.axis;
        EXPECT_NEAR(w.hero().position().x - x0, st.dx, 1e-5f) << "a negative scale does not turn the walk round";
        EXPECT_FLOAT_EQ(w.hero().localScale.y, s.y);
        EXPECT_FLOAT_EQ(w.hero().localScale.z, s.z);
    }
}

TEST(MapWalker, CameraClosesATenthOfTheGapEachFrameAtItsOwnHeight) {
    Walk w;
    w.hero().setPosition({25, w.hero().position().y, 0});  // mid-map, away from the map's edge limits
    engine::Vec3 h = w.hero().position();
    float camY = w.camera().position().y;
    // From a gap of 10 the first frame leaves 9, and ten frames leave 10 x 0.9^10, about 3.49.
    // Only x is eased: z is placed exactly 2 below the hero's, so a hero at 1.5 puts the camera at
    // -0.5.
    w.camera().setPosition({h.x - 10, camY, 0});
    w.frame();
    EXPECT_NEAR(h.x - w.camera().position().x, 9.0f, 1e-4f);
    w.frames(9);
    EXPECT_NEAR(h.x - w.camera().position().x, 10 * std::pow(0.9f, 10), 1e-3f);
    EXPECT_FLOAT_EQ(w.camera().position().z, h.z - 2);
    w.hero().setPosition({h.x, h.y + 3, 1.5f});
    w.frames(3);
    EXPECT_FLOAT_EQ(w.camera().position().y, camY);
    EXPECT_FLOAT_EQ(w.camera().position().z, -0.5f);
}

// The camera reads where the hero was before this frame's step.
TEST(MapWalker, CameraFollowsLastFramesHeroPosition) {
    Walk w;
    engine::Vec3 h = w.hero().position();
    // With the camera on the hero the gap is 0 and the camera stays put. If it read the position
    // after the step, it would move a tenth of 0.1, which is 0.01 units.
    w.camera().setPosition(h);
    w.hor(1);
    w.frame();
    EXPECT_FLOAT_EQ(w.camera().position().x, h.x);
    EXPECT_NEAR(w.hero().position().x, h.x + 0.1f, 1e-5f);
}

TEST(MapWalker, MapRunsAtFullSpeedAndFiftyFramesAndEscapeGoesToTheMenu) {
    // A plain World is used because the clock and frame rate must be upset before the map loads.
    // Starting from 0 and 30 shows that the map sets both itself.
    gameworld::World w;
    w->setTimeScale(0);
    w->setTargetFrameRate(30);
    w.load("LevelsC");
    w.frame();
    EXPECT_EQ(w->timeScale(), 1);
    EXPECT_EQ(w->targetFrameRate(), 50);
    EXPECT_EQ(w->displayRequest().width, 800);
    EXPECT_EQ(w->displayRequest().height, 400);
    EXPECT_TRUE(w->displayRequest().fullscreen);
    w->input().keyEvent("Escape", true);
    EXPECT_EQ(w.frame(), "Menu");
}

}  // namespace

// Held to either end for 30 s, on every island map: the hero stays on the
// island and the camera's view stays on the map picture.
TEST(MapWalker, HoldingLeftOrRightKeepsTheHeroOnTheIslandAndTheViewOnThePicture) {
    for (const char* scene : {"Levels", "LevelsB", "LevelsC"})
        for (float dir : {-1.0f, 1.0f}) {
            gameworld::World w;
            w.load(scene);
            engine::Object& hero = w.object("MapHero");
            engine::Object& picture = w.object("Landscape");
            // The pivot is a fraction of the width counted from the left edge: a picture 40 wide
            // at x = 20 with pivot 0.5 spans 0 to 40.
            const float left = picture.position().x - picture.sprite->pivot.x * picture.sprite->size.x, right = left + picture.sprite->size.x;
            // orthographicSize is half the view's height, so width over height turns it into half
            // the width: size 5 on a screen twice as wide as high gives 10.
            const float halfView = w->mainCamera()->camera->orthographicSize * engine::kScreenWidth / engine::kScreenHeight;
            w->input().axisEvent("Hor", dir);
            float minX = 1e9f, maxX = -1e9f;
            // At 0.1 units a frame, 1500 frames would carry an unlimited hero 150 units.
            for (int f = 0; f < 30 * 50; ++f) {
                w.frame();
                const float x = hero.position().x, cam = w->mainCamera()->position().x;
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                // The limits are checked in every frame, so an overshoot that is corrected later
                // still fails, and ASSERT stops at the first one.
                ASSERT_GE(x, left + 0.5f) << scene << " frame " << f;
                ASSERT_LE(x, right - 0.5f) << scene << " frame " << f;
                ASSERT_GE(cam - halfView, left - 1e-3f) << scene << " frame " << f;
                ASSERT_LE(cam + halfView, right + 1e-3f) << scene << " frame " << f;
            }
            // A hero that never moved would pass the limits above, so the walk must also come
            // within 2 units of the end it is held towards.
            if (dir > 0) EXPECT_GT(maxX, right - 2) << scene << ": the walk reaches the far end";
            else EXPECT_LT(minX, left + 2) << scene;
            // Held right, the view must end within 0.1 units of the picture's edge, so the camera
            // may not stop short.
            EXPECT_GT(w->mainCamera()->position().x + halfView, dir > 0 ? right - 0.1f : left) << scene;
        }
}
