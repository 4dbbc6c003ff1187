#include <gtest/gtest.h>

#include "Fixture.h"
#include "engine/animation/Animator.h"

namespace {

struct Door : ::testing::Test {
    fixture::World w;
    engine::Object* door = nullptr;
    void SetUp() override {
        ASSERT_TRUE(w->loadSceneNow("Empty"));
        door = w->spawn(w->loadTemplate("Door"), {0, 0, 0});
        ASSERT_NE(door, nullptr);
        w->frame();
    }
    int ticks() { return door->behaviour<fixture::Recorder>()->ticks; }
};

TEST_F(Door, TriggerStartsTheClipWhoseEventsAndTracksRunOnTime) {
    EXPECT_EQ(door->animator->state(), "shut");
    door->animator->setTrigger("Open");
    engine::Object* glow = door->findChild("Glow");
    std::vector<bool> shown;
    std::vector<int> tickLog;
    std::vector<std::string> images;
    for (int f = 0; f < 30; ++f) {
        w->frame();
        shown.push_back(glow->activeSelf());
        tickLog.push_back(ticks());
        images.push_back(door->sprite->image);
    }
    // 50 fps: the clip time after frame f of the clip is (f + 1) * 0.02 s from the frame it was entered.
    EXPECT_EQ(door->animator->getInteger("Open"), 0);  // consumed
    EXPECT_FALSE(shown[2]);
    EXPECT_TRUE(shown[6]);
    EXPECT_FALSE(shown[16]);
    EXPECT_EQ(tickLog[5], 0);
    EXPECT_EQ(tickLog[8], 1);
    EXPECT_EQ(tickLog[25], 2);
    EXPECT_EQ(images[1], "a.svg");
    EXPECT_EQ(images[12], "c.svg");
    EXPECT_EQ(door->animator->state(), "open");  // after the clip's end
    EXPECT_EQ(images.back(), "open.svg");
}

TEST_F(Door, LayerWeightScalesTheTint) {
    door->animator->setBool("Hurt", true);
    w->frame();
    EXPECT_EQ(door->animator->state(1), "red");
    EXPECT_FLOAT_EQ(door->animator->tint().g, 1.0f);  // weight 0
    door->animator->setLayerWeight(1, 1);
    w->frame();
    EXPECT_FLOAT_EQ(door->animator->tint().g, 0.5f);
}

// Two animators of one definition share its indices, never their states.
TEST_F(Door, AnimatorsOfOneDefinitionKeepTheirOwnState) {
    engine::Object* other = w->spawn(w->loadTemplate("Door"), {2, 0, 0});
    door->animator->setTrigger("Open");
    for (int f = 0; f < 3; ++f) w->frame();
    EXPECT_EQ(door->animator->state(), "opening");
    EXPECT_EQ(door->sprite->image, "a.svg");
    EXPECT_EQ(other->animator->state(), "shut");
    EXPECT_EQ(other->animator->getInteger("Open"), 0);
    EXPECT_EQ(other->sprite->image, "shut.svg");
}

// A looping clip with nothing but frames: each frame shows in turn and the
// clip starts over after its length (3 frames at 10 fps: 0.3 s).
TEST(EngineAnimator, PlainLoopingClipShowsItsFramesInTurnAndWraps) {
    fixture::World w;
    ASSERT_TRUE(w->loadSceneNow("Empty"));
    engine::Object* s = w->spawn(w->loadTemplate("Spinner"), {0, 0, 0});
    ASSERT_NE(s, nullptr);
    // After frame f the clip has run (f + 1) * 0.02 s; frames away from the edges.
    const std::vector<std::pair<int, std::string>> expected = {
        {2, "1.svg"}, {7, "2.svg"}, {12, "3.svg"}, {17, "1.svg"}, {22, "2.svg"}, {27, "3.svg"}, {32, "1.svg"}};
    int f = 0;
    for (auto& [frame, image] : expected) {
        for (; f <= frame; ++f) w->frame();
        EXPECT_EQ(s->sprite->image, image) << "after frame " << frame;
    }
    EXPECT_NEAR(s->animator->stateTime(), 0.06, 1e-4);
}

TEST(EngineAnimator, UnknownParameterWarnsOnceAndChangesNothing) {
    fixture::World w;
    ASSERT_TRUE(w->loadSceneNow("Empty"));
    engine::Object* d = w->spawn(w->loadTemplate("Door"), {0, 0, 0});
    d->animator->setInteger("Nope", 1);
    d->animator->setInteger("Nope", 2);
    EXPECT_EQ(w->log().warnings.size(), 1u);
    EXPECT_FALSE(d->animator->hasParameter("Nope"));
}

TEST(EngineAnimator, EventMethodsAreCheckedWhenTheTemplateLoads) {
    fixture::World w;
    std::string err;
    EXPECT_FALSE(w->loadTemplate("BadDoor", &err));
    EXPECT_NE(err.find("Tick"), std::string::npos) << err;
}

}  // namespace
