// A behaviour that uses an object its scene did not give it: that hook ends
// for the frame, one warning says which, and the rest of the frame goes on.
#include <gtest/gtest.h>

#include "Fixture.h"

namespace {

struct UsesTarget : engine::Behaviour {
    TI_BEHAVIOUR(UsesTarget)
    engine::ObjectRef target;
    int updatesBefore = 0, updatesAfter = 0, lateUpdates = 0;
    void update() override {
        ++updatesBefore;
        target->name = "reached";  // empty: this hook ends here
        ++updatesAfter;
    }
    void lateUpdate() override { ++lateUpdates; }
};

TEST(MissingObject, EndsTheHookForTheFrameWarnsOnceAndTheFrameGoesOn) {
    fixture::World w;
    ASSERT_TRUE(w->loadSceneNow("Empty"));
    engine::Object* o = w->createObject("User");
    auto* b = static_cast<UsesTarget*>(w->addBehaviour(*o, std::make_unique<UsesTarget>()));
    w->activate(*o);
    for (int i = 0; i < 5; ++i) w->frame();
    EXPECT_EQ(b->updatesBefore, 5);
    EXPECT_EQ(b->updatesAfter, 0);
    EXPECT_EQ(b->lateUpdates, 5);
    ASSERT_EQ(w->log().warnings.size(), 1u);
    EXPECT_NE(w->log().warnings[0].find("UsesTarget of \"User\" in update"), std::string::npos) << w->log().warnings[0];

    engine::Object* t = w->createObject("Target");
    b->target = t;
    w->frame();
    EXPECT_EQ(b->updatesAfter, 1);
    EXPECT_EQ(t->name, "reached");
}

}  // namespace
