// The pause menu of the level scenes and the mute toggle.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include <fstream>

#include "app/Run.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/core/Sequence.h"
#include "menus/Pause.h"

namespace {

using gameworld::World;

// Counts what the game clock drives: a delayed call, a timed sequence and a falling body.
struct Clockwork : engine::Behaviour {
    TI_BEHAVIOUR(Clockwork)
    int calls = 0, wakes = 0;
    // invokeRepeating names its target by string, so Tick has to be registered here before onStart
    // asks for it.
    void describe(engine::Fields& f) override { f.method("Tick", [this] { ++calls; }); }
    void onStart() override {
        invokeRepeating("Tick", 0.1, 0.1);
        start(Waker());
    }
    // The count goes up only after a wait has ended, so starting the sequence adds nothing and
    // wakes grows only as game time passes.
    engine::Sequence Waker() {
        for (;;) {
            co_await engine::wait(0.1);
            ++wakes;
        }
    }
};

// Opens a level and runs one frame, so that the scene's behaviours have started before a test
// looks at them. The helpers read the pause state from the Pause behaviour on the Hud object and
// compare it with everything that must change along with it.
struct Level : World {
    explicit Level(const std::string& scene = "Level2") {
        load(scene);
        frame();
    }
    Pause& pause() { return *object("Hud").behaviour<Pause>(); }
    bool listening() { return engine->mainCamera()->camera->listenerEnabled; }
    // One full press takes two frames, down and then up. The release matters: without it a second
    // call would look like the same hold and would not toggle again.
    void escape() {
        engine->input().keyEvent("Escape", true);
        frame();
        engine->input().keyEvent("Escape", false);
        frame();
    }
    // Pausing has five visible effects that must agree: the behaviour's own state, the menu, the
    // playing UI, the time scale and the camera's listener. Checking them together catches a path
    // that changes only some of them.
    void expectPaused(bool paused, const std::string& when) {
        EXPECT_EQ(pause().isPaused(), paused) << when;
        EXPECT_EQ(shown("Hud/PauseMenu"), paused) << when;
        EXPECT_EQ(shown("Hud/UI"), !paused) << when;
        EXPECT_EQ(engine->timeScale(), paused ? 0.f : 1.f) << when;
        EXPECT_EQ(listening(), !paused) << when;
    }
};

TEST(Pause, StartsRunningWithTheMenuHidden) {
    Level l;
    l.expectPaused(false, "at start");
}

TEST(Pause, EscapeTwicePausesThenResumesAtFullSpeed) {
    Level l;
    l.escape();
    l.expectPaused(true, "after one press");
    // Several idle frames catch a state that flips back by itself, for instance by handling the
    // same press again.
    l.frames(5);
    l.expectPaused(true, "held paused");
    l.escape();
    l.expectPaused(false, "after the second press");
}

// On a touch-only phone the HUD's pause button is the way in and out.
TEST(Pause, PauseButtonPausesAndASecondTapResumes) {
    Level l;
    l->input().click("PauseButton");
    l.frame();
    l.expectPaused(true, "after one tap");
    EXPECT_TRUE(l.shown("Hud/PauseButton")) << "the button stays to be tapped again";
    l.frames(5);
    l.expectPaused(true, "held paused");
    l->input().click("PauseButton");
    l.frame();
    l.expectPaused(false, "after the second tap");
}

TEST(Pause, RunningHoldsTheTimeScaleAtOneEveryFrame) {
    Level l;
    // A foreign value such as 0.25 lasts no longer than the next frame, because the running state
    // writes 1 each frame. Code that wants slow motion in a level cannot simply set the time scale
    // once.
    l->setTimeScale(0.25f);
    l.frame();
    EXPECT_EQ(l->timeScale(), 1);
}

TEST(Pause, ContinueButtonResumes) {
    Level l;
    l.escape();
    l->input().click("Contnie");
    l.frame();
    l.expectPaused(false, "a frame after Contnie");
}

// The buttons leave the scene; whatever was paused, the next scene runs at once.
TEST(Pause, RestartAndMenuStartTheNextSceneAtFullSpeed) {
    // Restart is expected to give Level2 because that is the scene the fixture opens by default.
    for (auto [button, next] : {std::pair{"Restart", "Level2"}, {"Menu", "Menu"}}) {
        Level l;
        l.escape();
        ASSERT_EQ(l->timeScale(), 0);
        l->input().click(button);
        // The frame that handles the click also performs the load at its end, so the request, the
        // new scene name and the restored time scale can all be checked after this single call.
        EXPECT_EQ(l.frame(), next) << button;
        EXPECT_EQ(l->sceneName(), next) << button;
        EXPECT_EQ(l->timeScale(), 1) << button;
        // Game time stands still at scale 0, so a pause leaking into the new scene would leave
        // this value unchanged after the next frame.
        double t = l->time();
        l.frame();
        EXPECT_GT(l->time(), t) << button << ": the first frame of the next scene already runs";
    }
}

TEST(Pause, RestartInABossSceneReloadsThatBoss) {
    // A boss scene shows that Restart goes by the scene now open and not by a fixed level name.
    Level l("Boss2");
    l.escape();
    l->input().click("Restart");
    EXPECT_EQ(l.frame(), "Boss2");
}

TEST(Pause, WhilePausedNoPhysicsStepWaitOrDelayedCallRuns) {
    Level l;
    engine::Object* probe = l->createObject("Probe");
    probe->body = std::make_unique<engine::Body>();
    probe->colliders.push_back(std::make_unique<engine::Collider>());
    probe->localPosition = {8, 8, 0};  // in open air, clear of the hero and the ground
    auto* clock = static_cast<Clockwork*>(l->addBehaviour(*probe, std::make_unique<Clockwork>()));
    l->activate(*probe);
    l.frames(20);
    // All three clocks must be seen running first; otherwise the checks for standing still would
    // pass even if the probe had never worked.
    ASSERT_GT(clock->calls, 0);
    ASSERT_GT(clock->wakes, 0);
    ASSERT_LT(probe->position().y, 8);

    l.escape();
    // The values are taken after escape() has finished, because the frame that receives the key
    // may still advance the game. From here on they must match exactly.
    int calls = clock->calls, wakes = clock->wakes;
    engine::Vec3 at = probe->position();
    double t = l->time();
    // Both counters have a period of 0.1 seconds, so fifty running frames would raise them
    // clearly.
    l.frames(50);
    EXPECT_EQ(clock->calls, calls);
    EXPECT_EQ(clock->wakes, wakes);
    EXPECT_EQ(probe->position(), at);
    EXPECT_EQ(l->time(), t);
    l->input().click("Menu");  // the buttons work while paused
    EXPECT_EQ(l.frame(), "Menu");
}

TEST(Sound, ToggleOnMutesEveryFrameAndOffRestores) {
    World w;
    w.load("Menu");
    w.frame();
    EXPECT_EQ(w->masterVolume(), 1);
    w->input().click("Sound");
    w.frame();
    EXPECT_EQ(w->masterVolume(), 0);
    w->setMasterVolume(1);  // something else raises it
    w.frame();
    EXPECT_EQ(w->masterVolume(), 0);
    w->input().click("Sound");
    w.frame();
    EXPECT_EQ(w->masterVolume(), 1);
    // The toggle writes the volume in its off state too: 0.3 becomes 1 again, so a partial master
    // volume does not last while an active toggle is in the scene.
    w->setMasterVolume(0.3f);
    w.frame();
    EXPECT_EQ(w->masterVolume(), 1);
}

TEST(Sound, MuteStaysAfterASceneLoadAndThePauseMenuHasItsOwnToggle) {
    World w;
    w.load("Menu");
    w.frame();
    w->input().click("Sound");
    w.frame();
    w.load("Level3");
    // The pause menu is still hidden, so its toggle does not act yet and the 0 set in the main
    // menu remains. It changes only once Escape brings that menu up.
    w.frames(3);
    EXPECT_EQ(w->masterVolume(), 0) << "the volume is global";
    w->input().keyEvent("Escape", true);
    w.frame();
    w.frame();  // the pause menu's toggle starts off, as its scene sets it
    EXPECT_EQ(w->masterVolume(), 1);
    w->input().click("Sound");
    w.frame();
    EXPECT_EQ(w->masterVolume(), 0);
}

// --mute: the menu's toggle starts on, so the game stays muted until the
// player turns sound on; then the scenes' toggles start as their scenes say.
TEST(Sound, StartedMutedStaysMutedThroughTheMenuUntilThePlayerTurnsSoundOn) {
    // This goes through the program's own option parsing and session start in place of the World
    // fixture, since the muted start is decided there.
    app::Session s;
    TempDir data;
    s.options = app::parseOptions({"--headless", "--mute", "--scene", "Menu", "--data-dir", data.path()});
    ASSERT_EQ(app::openSession(s), app::kOk) << s.loadError;
    engine::Engine& e = *s.engine;
    e.log().echo = false;
    for (int i = 0; i < 5; ++i) e.frame();
    EXPECT_EQ(e.masterVolume(), 0);
    EXPECT_TRUE(e.find("Sound")->hud->toggle->isOn);
    ASSERT_TRUE(e.loadSceneNow("Level2"));
    e.input().keyEvent("Escape", true);
    e.frame();
    // The first frame opens the pause menu on Escape; the second gives its newly shown toggle a
    // turn to write the volume.
    e.frame();
    EXPECT_EQ(e.masterVolume(), 0) << "the pause menu's toggle starts on as well";
    // This click switches the toggle off, and from then on scenes no longer start muted. The
    // return to Menu below checks that the change outlasts a scene load.
    e.input().click("Sound");
    e.frame();
    EXPECT_EQ(e.masterVolume(), 1);
    ASSERT_TRUE(e.loadSceneNow("Menu"));
    e.frame();
    EXPECT_FALSE(e.find("Sound")->hud->toggle->isOn) << "the player has turned sound on";
    EXPECT_EQ(e.masterVolume(), 1);
    // No World exists here to reset the class-wide progress in its destructor, so the test does it
    // itself to keep later tests independent.
    gameworld::resetProgress();
}

}  // namespace
