// Synthetic SDL events through Controls into the engine's input model, on the
// fixture scene Shot: a stick at (260, 290, 120, 60) feeding "Hor", a "Jump"
// button at (680, 290, 80, 60), HUD buttons Play (enabled) and Locked
// (disabled) that call Probe's Tick, and a toggle. The events come as from a
// 1024 x 768 window, where the screen is letterboxed to (0, 128, 1024, 512).
#include <gtest/gtest.h>

#include <functional>

#include "../engine/Fixture.h"
#include "InputProbe.h"
#include "SdlEvents.h"
#include "engine/input/Controls.h"

namespace {

// The 800 x 400 screen is scaled by 1024 / 800 = 1.28 to fill the width; its height becomes 512,
// which leaves bars of (768 - 512) / 2 = 128 above and below.
const engine::Letterbox kBox = engine::Letterbox::fit(1024, 768);

SDL_Event finger(Uint32 type, SDL_FingerID id, float sx, float sy, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = (kBox.x + sx * kBox.w / 800.0f) / 1024.0f;
    e.tfinger.y = (kBox.y + sy * kBox.h / 400.0f) / 768.0f;
    return e;
}

// Takes the same screen units as finger(), but SDL gives the mouse in whole window pixels, so the
// fraction is cut off: (720, 320) becomes (921, 537). Passing SDL_TOUCH_MOUSEID as which marks a
// mouse event that SDL made from a touch.
SDL_Event mouse(Uint32 type, float sx, float sy, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    int x = int(kBox.x + sx * kBox.w / 800.0f), y = int(kBox.y + sy * kBox.h / 400.0f);
    // Motion and button events are different members of the SDL_Event union, so only the one that
    // fits the type may be filled in.
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

using sdl_events::key;
using sdl_events::padButton;
using sdl_events::padStick;

struct Touch : ::testing::Test {
    fixture::World w{TI_FIXTURE_DIR "/render"};
    std::unique_ptr<engine::Controls> controls;
    render_test::InputProbe* probe = nullptr;
    // Counts the frames in which Jump went down, so that a press counted twice shows even when it
    // is held only once.
    int jumpPresses = 0;
    void SetUp() override {
        ASSERT_TRUE(w->loadSceneNow("Shot"));
        probe = &render_test::InputProbe::attach(*w);
        controls = std::make_unique<engine::Controls>(*w);
        // Has to match the box and window size that finger() and mouse() calculate with, or the
        // points would land on other controls.
        controls->setViewport(kBox, 1024, 768);
        frame();
    }
    // Hands the event over at once. The knob moves right away, but axes and buttons are checked
    // after the next frame().
    void send(const SDL_Event& e) { controls->handle(e); }
    engine::Input& in() { return w->input(); }
    render_test::Seen seen(const std::string& name) { return probe->seen[name]; }
    // Tests call this instead of w->frame(), because a press in a frame run directly would be
    // missing from jumpPresses.
    void frame() {
        w->frame();
        jumpPresses += seen("Jump").down;
    }
    int ticks() { return w->find("Probe")->behaviour<fixture::Recorder>()->ticks; }
};

TEST_F(Touch, HeldStickAndTappedJumpWorkTogether) {
    // The stick is 120 wide, so its radius is 60, and (350 - 320) / 60 gives 0.5.
    send(finger(SDL_FINGERDOWN, 1, 350, 320));  // right of the stick's centre by half its radius
    frame();
    EXPECT_NEAR(in().axis("Hor"), 0.5f, 0.02f);

    // A second finger taps Jump; SDL also makes a mouse press of it.
    send(finger(SDL_FINGERDOWN, 2, 720, 320));
    // Counted as a second source, this press would keep Jump held after the finger lifts, or press
    // it twice.
    send(mouse(SDL_MOUSEBUTTONDOWN, 720, 320, SDL_TOUCH_MOUSEID));
    frame();
    EXPECT_TRUE(seen("Jump").down);
    EXPECT_NEAR(in().axis("Hor"), 0.5f, 0.02f);
    // The finger has not moved or lifted: held lasts, while down is true for one frame only.
    frame();
    EXPECT_TRUE(seen("Jump").held);
    EXPECT_FALSE(seen("Jump").down);

    send(finger(SDL_FINGERUP, 2, 720, 320));
    send(mouse(SDL_MOUSEBUTTONUP, 720, 320, SDL_TOUCH_MOUSEID));
    frame();
    EXPECT_TRUE(seen("Jump").up);
    EXPECT_FALSE(seen("Jump").held);
    EXPECT_NEAR(in().axis("Hor"), 0.5f, 0.02f) << "the stick finger is still down";
    frame();
    EXPECT_FALSE(seen("Jump").up) << "released-this-frame only once";
    EXPECT_EQ(jumpPresses, 1);

    // The offset of 180 is three radii, which would give 3 without the limit.
    send(finger(SDL_FINGERMOTION, 1, 500, 330));  // far right: clamped
    frame();
    EXPECT_FLOAT_EQ(in().axis("Hor"), 1);
    // (300 - 320) / 60 is -1/3: the stick follows the finger back from beyond its edge without a
    // new touch.
    send(finger(SDL_FINGERMOTION, 1, 300, 330));
    frame();
    EXPECT_NEAR(in().axis("Hor"), -1.0f / 3, 0.02f);
    send(finger(SDL_FINGERUP, 1, 300, 330));
    frame();
    EXPECT_FLOAT_EQ(in().axis("Hor"), 0);
}

// The stick (260, 290, 120 x 60, centre 320, 320) gets a 20 x 20 knob at its centre.
TEST_F(Touch, TheKnobFollowsTheFingerWithinTheRingAndGoesBackWhenLifted) {
    engine::Object* knob = w->createObject("Knob", w->find("Stick"));
    knob->hud = std::make_unique<engine::HudElement>();
    knob->hud->rect = {310, 310, 20, 20};
    // Gives the knob's centre, its corner plus half of its size of 20, so that it can be compared
    // directly with finger positions.
    auto at = [&] { return std::pair(knob->hud->rect.x + 10, knob->hud->rect.y + 10); };
    struct Case {
        float x, y, knobX, knobY;
    } moves[] = {
        {350, 330, 350, 330},  // inside the ring: under the finger
        {300, 315, 300, 315},
        {500, 320, 380, 320},  // far right: on the ring's edge
        {320, 390, 320, 350},  // below: the ring is 30 high there
    };
    // No frame is run before the check: the knob follows the event itself.
    send(finger(SDL_FINGERDOWN, 1, 330, 320));
    EXPECT_FLOAT_EQ(at().first, 330);
    for (auto& m : moves) {
        send(finger(SDL_FINGERMOTION, 1, m.x, m.y));
        EXPECT_NEAR(at().first, m.knobX, 0.1f) << m.x << "," << m.y;
        EXPECT_NEAR(at().second, m.knobY, 0.1f) << m.x << "," << m.y;
    }
    // Diagonally outside: on the ellipse, in the finger's direction.
    send(finger(SDL_FINGERMOTION, 1, 420, 420));
    // Offsets from the centre are divided by the ring's half width 60 and half height 30, so a
    // point on the ellipse has squares that add up to 1. A finger at (100, 100) from the centre
    // puts the knob at about (26.8, 26.8): 0.447 squared plus 0.894 squared is 1.
    float nx = (at().first - 320) / 60, ny = (at().second - 320) / 30;
    EXPECT_NEAR(nx * nx + ny * ny, 1, 0.01f);
    EXPECT_NEAR((at().second - 320) / (at().first - 320), 1, 0.01f);
    frame();
    // The axis comes from the finger, not from the knob: 100 / 60 is limited to 1, whereas the
    // knob's 26.8 / 60 would give only about 0.45.
    EXPECT_FLOAT_EQ(in().axis("Hor"), 1);

    // A second finger on the stick, then the first lifts: the knob rests only when both are up.
    send(finger(SDL_FINGERDOWN, 2, 290, 320));
    send(finger(SDL_FINGERUP, 1, 420, 420));
    // The knob goes over to the finger that is still down, without that finger having to move.
    EXPECT_NEAR(at().first, 290, 0.1f);
    send(finger(SDL_FINGERUP, 2, 290, 320));
    EXPECT_FLOAT_EQ(at().first, 320);
    EXPECT_FLOAT_EQ(at().second, 320);

    // Focus lost while held: back to its place too.
    send(finger(SDL_FINGERDOWN, 3, 360, 300));
    // No finger-up is sent for finger 3, so putting the knob back is up to releaseAll alone.
    controls->releaseAll();
    EXPECT_FLOAT_EQ(at().first, 320);
}

TEST_F(Touch, SyntheticEventsBetweenMouseAndTouchCountOnce) {
    // A tap, then the mouse press SDL makes of it, arriving after the finger is up.
    send(finger(SDL_FINGERDOWN, 4, 720, 320));
    frame();
    send(finger(SDL_FINGERUP, 4, 720, 320));
    // No finger is down any more, so the event cannot be ignored just because a touch is in
    // progress; its SDL_TOUCH_MOUSEID has to tell it apart.
    send(mouse(SDL_MOUSEBUTTONDOWN, 720, 320, SDL_TOUCH_MOUSEID));
    frame();
    send(mouse(SDL_MOUSEBUTTONUP, 720, 320, SDL_TOUCH_MOUSEID));
    frame();
    EXPECT_EQ(jumpPresses, 1);
    // A real click, and the touch SDL makes of it.
    send(mouse(SDL_MOUSEBUTTONDOWN, 720, 320));
    // The same the other way round: the real click has already pressed Jump, and the touch with
    // SDL_MOUSE_TOUCHID must add nothing.
    send(finger(SDL_FINGERDOWN, 0, 720, 320, SDL_MOUSE_TOUCHID));
    frame();
    send(mouse(SDL_MOUSEBUTTONUP, 720, 320));
    send(finger(SDL_FINGERUP, 0, 720, 320, SDL_MOUSE_TOUCHID));
    frame();
    // One press from the tap and one from the click, although four press events were sent.
    EXPECT_EQ(jumpPresses, 2);
    EXPECT_FALSE(seen("Jump").held);
}

TEST_F(Touch, HitAreaIsTheRectGrownByThePadding) {
    // Jump: x from 680, padding 16.
    struct Case {
        float x;
        bool hits;
    } cases[] = {{700, true}, {670, true}, {665, true}, {663, false}, {600, false}};
    // The area starts at 680 - 16 = 664, so 665 hits and 663 misses. The finger is lifted and a
    // frame run in each round, so held starts out false for the next.
    for (auto& k : cases) {
        send(finger(SDL_FINGERDOWN, 9, k.x, 320));
        frame();
        EXPECT_EQ(seen("Jump").held, k.hits) << "x " << k.x;
        send(finger(SDL_FINGERUP, 9, k.x, 320));
        frame();
    }
}

TEST_F(Touch, OnlyControlsActiveInTheHierarchyRespond) {
    w->find("Stick")->setActive(false);
    // The same touch gives 0.5 in the first test, so the 0 comes from the stick being inactive.
    send(finger(SDL_FINGERDOWN, 1, 350, 320));
    frame();
    EXPECT_FLOAT_EQ(in().axis("Hor"), 0);
}

TEST_F(Touch, MouseClicksEnabledHudButtonsAndToggles) {
    // Press and release arrive with no frame between them, so a click has to count even when it
    // begins and ends within one frame. Separate release coordinates allow letting go somewhere
    // else.
    auto click = [&](float x, float y, float upX, float upY) {
        send(mouse(SDL_MOUSEBUTTONDOWN, x, y));
        send(mouse(SDL_MOUSEBUTTONUP, upX, upY));
        frame();
    };
    click(430, 30, 430, 30);  // Play
    EXPECT_EQ(ticks(), 1);
    click(510, 30, 510, 30);  // Locked: disabled
    EXPECT_EQ(ticks(), 1);
    // The press is on Play but the release is not, so the tick count stays at 1: a click needs
    // both on the button.
    click(430, 30, 430, 200);  // let go elsewhere: no click
    EXPECT_EQ(ticks(), 1);
    click(660, 30, 660, 30);  // the toggle
    EXPECT_FALSE(w->find("Sound")->hud->toggle->isOn);
    // A tap works like a click.
    send(finger(SDL_FINGERDOWN, 5, 430, 30));
    send(finger(SDL_FINGERUP, 5, 430, 30));
    frame();
    EXPECT_EQ(ticks(), 2);
}

TEST_F(Touch, AButtonHeldBySeveralSourcesIsPressedOnceAndReleasedByTheLast) {
    // The Up key and a finger on Jump are two sources for one button. Letting go of the key must
    // not release it while the finger is down, and the finger's arrival must not count as a new
    // press.
    send(key(SDL_KEYDOWN, SDLK_UP));
    send(finger(SDL_FINGERDOWN, 1, 720, 320));
    frame();
    send(key(SDL_KEYUP, SDLK_UP));
    frame();
    EXPECT_TRUE(seen("Jump").held);
    send(finger(SDL_FINGERUP, 1, 720, 320));
    frame();
    EXPECT_TRUE(seen("Jump").up);
    EXPECT_EQ(jumpPresses, 1);
}

TEST_F(Touch, TouchControlsHideOnceKeysOrGamepadAreUsedAndReturnAtTheNextTouch) {
    EXPECT_TRUE(controls->touchControlsShown());
    send(key(SDL_KEYDOWN, SDLK_AC_BACK));
    EXPECT_TRUE(controls->touchControlsShown()) << "a phone's back key is no keyboard";
    send(key(SDL_KEYDOWN, SDLK_SPACE));
    EXPECT_FALSE(controls->touchControlsShown());
    // The point lies on neither the stick nor Jump: touching the screen is enough to bring the
    // controls back.
    send(finger(SDL_FINGERDOWN, 1, 100, 100));
    EXPECT_TRUE(controls->touchControlsShown());
    send(padStick(0.1f));  // inside the dead zone: not a use
    EXPECT_TRUE(controls->touchControlsShown());
    send(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A));
    EXPECT_FALSE(controls->touchControlsShown());
}

// With the on-screen controls set to "never" a finger on their place works
// nothing; HUD buttons still answer it.
TEST_F(Touch, ControlsSetToNeverTakeNoFinger) {
    in().setTouchControls(engine::Input::TouchControls::Never);
    // This point is inside Jump, whose area starts at 664, so only the setting keeps it from
    // pressing.
    send(finger(SDL_FINGERDOWN, 1, 700, 320));
    frame();
    EXPECT_FALSE(in().button("Jump"));
    EXPECT_FALSE(controls->touchControlsShown());
    in().setTouchControls(engine::Input::TouchControls::Auto);
    // The finger that went down under Never is lifted, and a new one does the pressing after the
    // change.
    send(finger(SDL_FINGERUP, 1, 700, 320));
    send(finger(SDL_FINGERDOWN, 2, 700, 320));
    frame();
    EXPECT_TRUE(in().button("Jump")) << "automatic: the touch shows them and presses";
}

TEST_F(Touch, ReleaseAllLetsGoOfEverythingHeld) {
    // Holds an axis, a key and a touch button at once, so that releaseAll has to clear all three
    // kinds.
    send(key(SDL_KEYDOWN, SDLK_LEFT));
    send(key(SDL_KEYDOWN, SDLK_ESCAPE));
    send(finger(SDL_FINGERDOWN, 1, 720, 320));
    frame();
    controls->releaseAll();
    // The releases show as up in the frame after releaseAll, just as ordinary ones do.
    frame();
    EXPECT_FLOAT_EQ(in().axis("Hor"), 0);
    EXPECT_TRUE(seen("Escape").up);
    EXPECT_TRUE(seen("Jump").up);
    send(key(SDL_KEYUP, SDLK_LEFT));  // the late key-up changes nothing
    frame();
    EXPECT_FLOAT_EQ(in().axis("Hor"), 0);
}

// Keyboard and gamepad feed the same model as the touch controls.
struct Mapping {
    const char* what;
    SDL_Event down, up;
    // Axis rows are compared with value. Button and Key rows are both checked through the probe's
    // down and up, and Nothing means that name must not go down.
    enum { Axis, Button, Key, Nothing } kind;
    const char* name;
    float value;  // the axis while held
};

TEST(ControlsMapping, KeyboardAndGamepadFeedTheSameControls) {
    // The stick rows fit a dead zone of 0.2 with the rest stretched back to the full range: 0.15
    // gives 0, 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and -1 stays -1.
    const Mapping cases[] = {
        {"Left arrow", key(SDL_KEYDOWN, SDLK_LEFT), key(SDL_KEYUP, SDLK_LEFT), Mapping::Axis, "Hor", -1},
        {"A", key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYUP, SDLK_a), Mapping::Axis, "Hor", -1},
        {"Right arrow", key(SDL_KEYDOWN, SDLK_RIGHT), key(SDL_KEYUP, SDLK_RIGHT), Mapping::Axis, "Hor", 1},
        {"D", key(SDL_KEYDOWN, SDLK_d), key(SDL_KEYUP, SDLK_d), Mapping::Axis, "Hor", 1},
        {"Up arrow", key(SDL_KEYDOWN, SDLK_UP), key(SDL_KEYUP, SDLK_UP), Mapping::Button, "Jump", 0},
        {"W", key(SDL_KEYDOWN, SDLK_w), key(SDL_KEYUP, SDLK_w), Mapping::Button, "Jump", 0},
        {"Return", key(SDL_KEYDOWN, SDLK_RETURN), key(SDL_KEYUP, SDLK_RETURN), Mapping::Button, "Enter", 0},
        {"B", key(SDL_KEYDOWN, SDLK_b), key(SDL_KEYUP, SDLK_b), Mapping::Button, "buy", 0},
        {"Space", key(SDL_KEYDOWN, SDLK_SPACE), key(SDL_KEYUP, SDLK_SPACE), Mapping::Key, "Space", 0},
        {"E", key(SDL_KEYDOWN, SDLK_e), key(SDL_KEYUP, SDLK_e), Mapping::Key, "E", 0},
        {"Q", key(SDL_KEYDOWN, SDLK_q), key(SDL_KEYUP, SDLK_q), Mapping::Key, "Q", 0},
        {"Escape", key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE), Mapping::Key, "Escape", 0},
        {"Android back", key(SDL_KEYDOWN, SDLK_AC_BACK), key(SDL_KEYUP, SDLK_AC_BACK), Mapping::Key, "Escape", 0},
        {"Alt+Return (the window's)", key(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT), key(SDL_KEYUP, SDLK_RETURN, KMOD_LALT),
         Mapping::Nothing, "Enter", 0},
        {"pad A", padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A), padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A),
         Mapping::Button, "Jump", 0},
        {"pad X", padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_X), padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_X),
         Mapping::Button, "Hit", 0},
        {"pad B", padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B), padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_B),
         Mapping::Button, "Fire", 0},
        {"pad Start", padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START),
         padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_START), Mapping::Key, "Escape", 0},
        {"d-pad left", padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT),
         padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_DPAD_LEFT), Mapping::Axis, "Hor", -1},
        {"left stick 0.6", padStick(0.6f), padStick(0), Mapping::Axis, "Hor", 0.5f},
        {"left stick -1", padStick(-1), padStick(0), Mapping::Axis, "Hor", -1},
        {"left stick 0.15, in the dead zone", padStick(0.15f), padStick(0), Mapping::Axis, "Hor", 0},
    };
    for (const Mapping& k : cases) {
        SCOPED_TRACE(k.what);
        // A new world for each row keeps a control left held by one from showing up in the next.
        fixture::World w{TI_FIXTURE_DIR "/render"};
        ASSERT_TRUE(w->loadSceneNow("Shot"));
        // No viewport is set, as key and gamepad events carry no position on the screen.
        engine::Controls c(*w);
        engine::Input& in = w->input();
        auto& probe = render_test::InputProbe::attach(*w);
        c.handle(k.down);
        w->frame();
        switch (k.kind) {
            // A small tolerance is allowed, since SDL reports a stick's position as a whole number
            // and 0.6 cannot be met exactly.
            case Mapping::Axis: EXPECT_NEAR(in.axis(k.name), k.value, 0.001f); break;
            case Mapping::Button:
            case Mapping::Key: EXPECT_TRUE(probe.seen[k.name].down); break;
            case Mapping::Nothing: EXPECT_FALSE(probe.seen[k.name].down); break;
        }
        c.handle(k.up);
        w->frame();
        switch (k.kind) {
            // Letting go must bring the axis back to exactly 0, also for the stick row that never
            // left the dead zone.
            case Mapping::Axis: EXPECT_FLOAT_EQ(in.axis(k.name), 0); break;
            case Mapping::Button:
            case Mapping::Key: EXPECT_TRUE(probe.seen[k.name].up); break;
            case Mapping::Nothing: break;
        }
    }
}

TEST(ControlsMapping, KeyRepeatsDoNotPressAgain) {
    fixture::World w{TI_FIXTURE_DIR "/render"};
    ASSERT_TRUE(w->loadSceneNow("Shot"));
    engine::Controls c(*w);
    auto& probe = render_test::InputProbe::attach(*w);
    c.handle(key(SDL_KEYDOWN, SDLK_SPACE));
    w->frame();
    EXPECT_TRUE(probe.seen["Space"].down);
    SDL_Event again = key(SDL_KEYDOWN, SDLK_SPACE);
    // SDL sets repeat on the key-downs it sends while a key is kept pressed; apart from that this
    // event equals the first.
    again.key.repeat = 1;
    c.handle(again);
    w->frame();
    // down would be true again if the repeat counted as a press, while held must not be lost
    // because of it.
    EXPECT_FALSE(probe.seen["Space"].down);
    EXPECT_TRUE(probe.seen["Space"].held);
}

}  // namespace
