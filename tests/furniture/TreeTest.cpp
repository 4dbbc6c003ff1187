#include "FurnitureWorld.h"

namespace {

using furniture_test::World;

// Runs the pusher into the tree until they touch (or gives up after 2 s).
void pushUntilContact(World& w) {
    engine::Object& pusher = w.obj("Pusher");
    engine::Object& tree = w.obj("Tree");
    for (int f = 0; f < 100; ++f) {
        pusher.body->setVelocity({5, 0});
        w.frames(1);
        if (pusher.position().x + 0.4f >= tree.position().x - 0.45f - 0.02f) return;
    }
    FAIL() << "the pusher never reached the tree";
}

struct Rate {
    int fps;
    float speed;  // 80 x frame time
};
class TreeSlide : public ::testing::TestWithParam<Rate> {};

TEST_P(TreeSlide, OnceTouchedByThePlayerItKeepsSlidingLevel) {
    World w("Tree");
    w->setTargetFrameRate(GetParam().fps);
    engine::Object& tree = w.obj("Tree");
    pushUntilContact(w);
    w.frames(1);
    EXPECT_EQ(w.logged("Col"), 1);
    // The hero goes; the tree slides on, at a speed set from the frame time.
    w->destroy(&w.obj("Pusher"));
    float y = tree.position().y;
    for (int f = 0; f < 40; ++f) {
        float x = tree.position().x;
        w.frames(1);
        EXPECT_NEAR(tree.body->velocity().x, GetParam().speed, 1e-4f);
        EXPECT_EQ(tree.body->velocity().y, 0);
        EXPECT_NEAR(tree.position().x - x, GetParam().speed / GetParam().fps, 1e-3f);
    }
    EXPECT_NEAR(tree.position().y, y, 1e-3f);
    // Off the ledge's end it does not fall: each frame only one step of gravity acts before it is levelled again.
    while (tree.position().x < 16 + 0.45f + 0.5f) w.frames(1);
    float edgeY = tree.position().y;
    w.frames(GetParam().fps);
    EXPECT_GT(tree.position().y, edgeY - 2.0f) << "a free fall would have taken it 20 units down in that second";
    EXPECT_LT(tree.position().y, edgeY);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, TreeSlide, ::testing::Values(Rate{50, 1.6f}, Rate{25, 3.2f}));

TEST(Tree, ABumpByAnythingButThePlayerStartsNoSlide) {
    World w("Tree");
    engine::Object& tree = w.obj("Tree");
    w.obj("Pusher").tag = "Crate";
    pushUntilContact(w);
    w.frames(1);
    EXPECT_EQ(w.logged("Col"), 0);
    w->destroy(&w.obj("Pusher"));
    w.frames(1);
    tree.body->setVelocity({0, 0});
    w.frames(20);
    EXPECT_NEAR(tree.body->velocity().x, 0, 1e-4f);
}

}  // namespace
