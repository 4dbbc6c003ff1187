/*
 * Checks how raw key, button and axis events become per-frame state. Events wait until beginFrame
 * applies them, pressed and released flags last until endFrame, and the held state carries over to
 * later frames. The first two tests step a bare Input by hand, with callbacks that accept every
 * name and do nothing; the last uses a whole engine, because whether an on-screen control can be
 * pressed depends on its object.
 */
#include <gtest/gtest.h>

#include "Fixture.h"
#include "engine/render/Hud.h"

namespace {

TEST(EngineInput, PressedAndReleasedLastOneFrameHeldUntilReleased) {
    engine::Input in;
    struct Seen {
        bool down, held, up;
    };
    // One reading for each of four frames: the press, a frame without events, the release, and
    // another without events.
    std::vector<Seen> seen;
    in.keyEvent("Space", true);
    in.buttonEvent("Jump", true);
    in.axisEvent("Hor", 2.0f);
    in.beginFrame([](auto&) { return true; }, [](auto&) {});
    seen.push_back({in.getKeyDown("Space"), in.getKey("Space"), in.getKeyUp("Space")});
    EXPECT_TRUE(in.buttonDown("Jump"));
    EXPECT_FLOAT_EQ(in.axis("Hor"), 1.0f);  // clamped
    in.endFrame();
    in.beginFrame([](auto&) { return true; }, [](auto&) {});
    seen.push_back({in.getKeyDown("Space"), in.getKey("Space"), in.getKeyUp("Space")});
    in.endFrame();
    in.keyEvent("Space", false);
    in.beginFrame([](auto&) { return true; }, [](auto&) {});
    seen.push_back({in.getKeyDown("Space"), in.getKey("Space"), in.getKeyUp("Space")});
    in.endFrame();
    in.beginFrame([](auto&) { return true; }, [](auto&) {});
    seen.push_back({in.getKeyDown("Space"), in.getKey("Space"), in.getKeyUp("Space")});
    EXPECT_TRUE(seen[0].down && seen[0].held && !seen[0].up);
    EXPECT_TRUE(!seen[1].down && seen[1].held && !seen[1].up);
    EXPECT_TRUE(!seen[2].down && !seen[2].held && seen[2].up);
    EXPECT_TRUE(!seen[3].down && !seen[3].held && !seen[3].up);
}

TEST(EngineInput, TapWithinOneFrameStillCountsOnce) {
    engine::Input in;
    in.buttonEvent("Jump", true);
    in.buttonEvent("Jump", false);
    in.beginFrame([](auto&) { return true; }, [](auto&) {});
    // Both edges are reported although the button was already up again when the frame began, so a
    // quick tap is not lost; held reflects only the final state.
    EXPECT_TRUE(in.buttonDown("Jump"));
    EXPECT_TRUE(in.buttonUp("Jump"));
    EXPECT_FALSE(in.button("Jump"));
}

TEST(EngineInput, HiddenOnScreenButtonCannotBePressed) {
    fixture::World w;
    ASSERT_TRUE(w->loadSceneNow("Empty"));
    engine::Object* enter = w->createObject("Enter");
    enter->hud = std::make_unique<engine::HudElement>();
    enter->control = std::make_unique<engine::VirtualControl>();
    enter->control->name = "Enter";
    enter->setActive(false);
    w->input().buttonEvent("Enter", true);
    w->frame();
    EXPECT_FALSE(w->input().button("Enter"));
    // The release clears the refused press, so the one sent after the button is shown counts as
    // new.
    w->input().buttonEvent("Enter", false);
    w->frame();
    enter->setActive(true);
    w->input().buttonEvent("Enter", true);
    // Called directly with no endFrame after it, so that the pressed flag is still there to read.
    w->input().beginFrame([&](const std::string&) { return true; }, [](auto&) {});
    EXPECT_TRUE(w->input().buttonDown("Enter"));
}

}  // namespace
