// The window's clock and its full-screen choice, without a window.
#include <gtest/gtest.h>

#include "engine/render/DisplayChoice.h"
#include "engine/core/FrameClock.h"

namespace {

// Each tick is given the time now and a fallback step, and returns the seconds since the last
// tick, held between 0 and the constructor's 0.1. The gap of 4.983 s therefore gives 0.1, and the
// step back by 0.021 s gives 0. The first tick and the one after pause return the fallback 0.02.
TEST(FrameClock, MeasuresFramesClampsStallsAndDoesNotJumpAfterAPause) {
    engine::FrameClock c(0.1);
    EXPECT_DOUBLE_EQ(c.tick(100.0, 0.02), 0.02) << "the first frame has no measure";
    EXPECT_NEAR(c.tick(100.017, 0.02), 0.017, 1e-9);
    EXPECT_DOUBLE_EQ(c.tick(105.0, 0.02), 0.1) << "a stall is one long frame at most";
    c.pause();
    EXPECT_DOUBLE_EQ(c.tick(400.0, 0.02), 0.02) << "time away does not reach the game";
    EXPECT_NEAR(c.tick(400.021, 0.02), 0.021, 1e-9);
    EXPECT_DOUBLE_EQ(c.tick(400.0, 0.02), 0) << "a clock going back gives no negative time";
}

// count tells a new request from one already seen; 0 means that none has been made.
engine::DisplayRequest request(int count, bool fullscreen) { return {800, 400, fullscreen, count}; }

// An empty result means the window stays as it is; a value is the mode to switch to. After the
// first toggle, even a request with a new count changes nothing.
TEST(DisplayChoice, RequestsRuleUntilThePlayerChoosesAndThenNoLonger) {
    engine::DisplayChoice d;
    EXPECT_EQ(d.update(request(0, false)), std::nullopt) << "no request yet: a window";
    EXPECT_EQ(d.update(request(1, true)), std::optional<bool>(true));
    EXPECT_EQ(d.update(request(1, true)), std::nullopt) << "nothing new";
    EXPECT_EQ(d.toggle(), std::optional<bool>(false)) << "F11: back to a window";
    EXPECT_EQ(d.update(request(2, true)), std::nullopt) << "the next scene's request respects the choice";
    EXPECT_FALSE(d.fullscreen());
    EXPECT_EQ(d.toggle(), std::optional<bool>(true));
    EXPECT_EQ(d.update(request(3, false)), std::nullopt);
    EXPECT_TRUE(d.fullscreen());
}

TEST(DisplayChoice, CommandLineChoiceWinsOverEveryRequest) {
    engine::DisplayChoice windowed(false);
    EXPECT_EQ(windowed.update(request(1, true)), std::nullopt);
    EXPECT_FALSE(windowed.fullscreen());
    engine::DisplayChoice full(true);
    // The choice is applied at the first update, although no request has come yet.
    EXPECT_EQ(full.update(request(0, false)), std::optional<bool>(true));
    EXPECT_EQ(full.update(request(1, false)), std::nullopt);
    EXPECT_TRUE(full.fullscreen());
}

}  // namespace
