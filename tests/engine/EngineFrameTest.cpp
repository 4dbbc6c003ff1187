/*
 * Drives a real engine on the fixture assets and checks what one frame does: hook order, scene
 * changes, timed work, spawning, destruction and transforms. Most evidence comes from Recorder's
 * static journal, which every fixture::World clears when it is made, so the entries a test reads
 * come from its own world. Tests clear it again before the frame they want to look at alone. A
 * frame is 0.02 s at time scale 1, so waits are checked as frame counts, such as 50 frames for one
 * second.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Fixture.h"

using fixture::entriesOf;
using fixture::Recorder;

namespace {

TEST(EngineFrame, HooksRunInFrameOrder) {
    fixture::World w;
    ASSERT_TRUE(w->loadSceneNow("Frame"));
    // Loading a scene runs onLoad at once, while onStart waits for the first frame.
    EXPECT_EQ(entriesOf("first"), (std::vector<std::string>{"load"}));
    w->frame();
    w->frame();
    EXPECT_EQ(entriesOf("first"), (std::vector<std::string>{"load", "start", "update", "late", "update", "late"}));
    // Every object's onLoad runs before any onStart.
    auto firstStart = std::find_if(Recorder::journal.begin(), Recorder::journal.end(),
                                   [](auto& e) { return e.find(":start") != std::string::npos; });
    // The search covers everything from the first start entry on. With no start at all the range
    // would be empty and pass, but the check above has already seen one.
    EXPECT_TRUE(std::none_of(firstStart, Recorder::journal.end(), [](auto& e) { return e.find(":load") != std::string::npos; }));
}

TEST(EngineFrame, ObjectReferenceFieldsResolveBySceneId) {
    fixture::World w;
    ASSERT_TRUE(w->loadSceneNow("Frame"));
    auto* second = w->find("Second")->behaviour<Recorder>();
    ASSERT_TRUE(second->other);
    EXPECT_EQ(second->other->name, "First");
    EXPECT_FALSE(w->find("First")->behaviour<Recorder>()->other);  // left empty in the scene
}

TEST(EngineFrame, RequestedLoadTakesEffectAfterTheFrameAndKeepsSurvivors) {
    fixture::World w;
    ASSERT_TRUE(w->loadSceneNow("Frame"));
    engine::Object* keeper = w->find("First");
    w->keepOnLoad(keeper);
    // A reference can be asked later whether its object still exists; a raw pointer to an object
    // of the unloaded scene could not.
    engine::ObjectRef second(w->find("Second"));
    w->frame();
    w->loadScene("Missing");  // the last request wins
    w->loadScene("Empty");
    EXPECT_EQ(w->sceneName(), "Frame");
    Recorder::journal.clear();
    w->frame();
    EXPECT_EQ(w->sceneName(), "Empty");
    EXPECT_FALSE(second);
    EXPECT_TRUE(engine::ObjectRef(keeper));
    // The rest of that frame still ran for the old scene.
    EXPECT_EQ(entriesOf("second"), (std::vector<std::string>{"update", "late"}));
    // The replaced request for "Missing" leaves no failure behind.
    EXPECT_TRUE(w->loadFailed().empty());
}

// Has a lateUpdate only: it keeps getting it once its update is known to be empty.
struct LateOnly : engine::Behaviour {
    TI_BEHAVIOUR(LateOnly)
    int starts = 0, lates = 0;
    void onStart() override { ++starts; }
    void lateUpdate() override { ++lates; }
};

// The frame walks lists of the objects each hook concerns; they follow objects
// and behaviours made, hidden, shown and destroyed between frames.
TEST(EngineFrame, HooksFollowObjectsAndBehavioursAsTheyComeAndGo) {
    fixture::World w;
    ASSERT_TRUE(w->loadSceneNow("Frame"));
    w->frame();
    engine::Object* first = w->find("First");
    engine::Object* second = w->find("Second");
    engine::Object* made = w->createObject("made");
    // The engine takes ownership here; the returned pointer is kept only to read the counters, and
    // it holds as long as "made" does.
    auto* late = static_cast<LateOnly*>(w->addBehaviour(*made, std::make_unique<LateOnly>()));
    auto added = std::make_unique<Recorder>();
    // No scene fills this field, and entriesOf finds entries by their label, so it is set before
    // the behaviour is handed over.
    added->label = "added";
    w->addBehaviour(*first, std::move(added));
    for (int f = 0; f < 3; ++f) w->frame();
    EXPECT_EQ(late->starts, 1);
    EXPECT_EQ(late->lates, 3);
    // There is no "load" entry: a behaviour added to an existing object begins with onStart in the
    // next frame.
    EXPECT_EQ(entriesOf("added"), (std::vector<std::string>{"start", "update", "late", "update", "late", "update", "late"}));

    second->setActive(false);
    Recorder::journal.clear();
    w->frame();
    EXPECT_TRUE(entriesOf("second").empty());
    second->setActive(true);
    w->frame();
    // Coming back from hidden does not run onStart a second time.
    EXPECT_EQ(entriesOf("second"), (std::vector<std::string>{"update", "late"}));

    w->destroy(first);
    w->frame();
    // Cleared only after the frame that carries out the destruction, so entries from that frame do
    // not count.
    Recorder::journal.clear();
    w->frame();
    EXPECT_TRUE(entriesOf("first").empty());
    EXPECT_TRUE(entriesOf("added").empty());
    EXPECT_EQ(entriesOf("second"), (std::vector<std::string>{"update", "late"}));
    // Three frames above, then one each while "Second" is hidden, shown again, after the destroy
    // call and at the end: 3 + 4 = 7.
    EXPECT_EQ(late->lates, 7);
}

// Runs up to the co_await as soon as it is started. It holds the recorder by reference, so the
// recorder has to live as long as the sequence can still resume.
engine::Sequence waitThenNote(Recorder& r, double s) {
    r.note("seq-begin");
    co_await engine::wait(s);
    r.note("seq-end");
}

// Starts each test one frame into the scene with an empty journal, so load and start entries are
// out of the way and timed work is counted from a known point.
struct Clock : ::testing::Test {
    fixture::World w;
    Recorder* first = nullptr;
    void SetUp() override {
        ASSERT_TRUE(w->loadSceneNow("Frame"));
        first = w->find("First")->behaviour<Recorder>();
        w->frame();
        Recorder::journal.clear();
    }
    // Steps frames until "first" has the entry and returns how many it took, counting from 1, or
    // -1 after the limit. It looks through the whole journal, so an entry that was there before
    // the call gives 1.
    int framesUntil(const std::string& entry, int limit = 400) {
        for (int f = 1; f <= limit; ++f) {
            w->frame();
            auto e = entriesOf("first");
            if (std::find(e.begin(), e.end(), entry) != e.end()) return f;
        }
        return -1;
    }
};

TEST_F(Clock, WaitResumesAfterItsTimeAfterTheUpdates) {
    first->start(waitThenNote(*first, 1.0));
    EXPECT_EQ(entriesOf("first"), (std::vector<std::string>{"seq-begin"}));
    EXPECT_EQ(framesUntil("seq-end"), 50);
    auto e = entriesOf("first");
    auto end = std::find(e.begin(), e.end(), "seq-end");
    // The next check reads the entry before this one, so there has to be one.
    ASSERT_NE(end, e.begin());
    EXPECT_EQ(*(end - 1), "update");
    EXPECT_EQ(*(end + 1), "late");
}

TEST_F(Clock, DelayedAndRepeatingCallsStandStillAtTimeScaleZero) {
    first->invokeRepeating("Tick", 0.1, 1.0);
    w->setTimeScale(0);
    for (int i = 0; i < 200; ++i) w->frame();
    EXPECT_EQ(first->ticks, 0);
    int updates = static_cast<int>(std::count(Recorder::journal.begin(), Recorder::journal.end(), "first:update"));
    EXPECT_EQ(updates, 200);
    w->setTimeScale(1);
    EXPECT_EQ(framesUntil("Tick"), 5);
    for (int i = 0; i < 100; ++i) w->frame();
    // Ticks fall at 0.1, 1.1 and 2.1 s of game time, that is frames 5, 55 and 105. The 5 frames
    // counted above plus these 100 just reach the third.
    EXPECT_EQ(first->ticks, 3);
    first->cancelInvoke("Tick");
    for (int i = 0; i < 100; ++i) w->frame();
    EXPECT_EQ(first->ticks, 3);
}

TEST_F(Clock, WaitsStandStillAtTimeScaleZero) {
    first->start(waitThenNote(*first, 0.5));
    w->setTimeScale(0);
    for (int i = 0; i < 100; ++i) w->frame();
    EXPECT_EQ(std::count(Recorder::journal.begin(), Recorder::journal.end(), "first:seq-end"), 0);
    w->setTimeScale(1);
    // 0.5 s is 25 frames; the 100 frames at scale zero took nothing off the wait.
    EXPECT_EQ(framesUntil("seq-end"), 25);
}

TEST_F(Clock, DestroyedObjectsSequencesAndCallsStop) {
    first->start(waitThenNote(*first, 0.2));
    first->invoke("Tick", 0.2);
    w->destroy(&first->object());
    w->frame();
    EXPECT_EQ(w->find("First"), nullptr);
    // One second, well past the 0.2 s at which both the sequence and the call were due.
    for (int i = 0; i < 50; ++i) w->frame();
    EXPECT_EQ(std::count(Recorder::journal.begin(), Recorder::journal.end(), "first:seq-end"), 0);
    EXPECT_EQ(std::count(Recorder::journal.begin(), Recorder::journal.end(), "first:Tick"), 0);
}

TEST_F(Clock, DelayedDestroyIsNotPostponedByALaterRequest) {
    engine::ObjectRef second(w->find("Second"));
    w->destroy(second.get(), 0.5);
    w->destroy(second.get(), 5);
    // The first request falls due after 0.5 s, which is frame 25. The object is still there after
    // 24 frames and gone after the next; had the later request replaced it, it would have lasted
    // 250.
    for (int i = 0; i < 24; ++i) w->frame();
    EXPECT_TRUE(second);
    w->frame();
    EXPECT_FALSE(second);
}

TEST(EngineSpawn, SpawnedCopyGetsLoadAtOnceThenStartBeforeItsFirstUpdate) {
    fixture::World w;
    ASSERT_TRUE(w->loadSceneNow("Frame"));
    w->frame();
    auto t = w->loadTemplate("Spawned");
    ASSERT_TRUE(t);
    engine::Object* s = w->spawn(t, {3, 4, 0}, engine::Vec3{0, 0, 90});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->position(), (engine::Vec3{3, 4, 0}));
    EXPECT_EQ(s->rotation().z, 90);
    ASSERT_NE(s->findChild("Inner"), nullptr);
    EXPECT_EQ(entriesOf("spawned"), (std::vector<std::string>{"load"}));
    w->frame();
    EXPECT_EQ(entriesOf("spawned"), (std::vector<std::string>{"load", "start", "update", "late"}));
    EXPECT_EQ(w->findWithTag("Spawned"), s);
}

// A pickup leaves its sound where it was taken; a scene that goes leaves nothing.
TEST(EngineSpawn, DestroyedInPlayLeavesItsTemplateWhereItWasNotOnSceneUnload) {
    fixture::World w;
    ASSERT_TRUE(w->loadSceneNow("Empty"));
    auto t = w->loadTemplate("Leaver");
    ASSERT_TRUE(t);
    engine::Object* a = w->spawn(t, {3, 4, 0});
    // This copy stays alive until the scene goes, so the final check covers an unload as well as a
    // destroy in play.
    w->spawn(t, {7, 1, 0});
    w->frame();
    w->destroy(a);
    w->frame();
    auto left = w->findAllWithTag("Spawned");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->position().x, 3);
    EXPECT_EQ(left[0]->position().y, 4);
    w->loadScene("Empty");
    w->frame();
    EXPECT_TRUE(w->findAllWithTag("Spawned").empty());
}

TEST(EngineObjects, TranslateFollowsRotationNotScale) {
    fixture::World w;
    engine::Object* o = w->createObject("o");
    o->localScale = {-0.23f, 0.23f, 1};
    o->localRotation = {0, 0, 90};
    // A turn of 90 degrees makes the local step (1, 0) into (0, 1). If scale counted, the step
    // would shrink to 0.23 and flip.
    o->translate({1, 0, 0});
    EXPECT_NEAR(o->position().x, 0, 1e-5);
    EXPECT_NEAR(o->position().y, 1, 1e-5);
    engine::Object* child = w->createObject("c", o);
    child->localPosition = {2, 0, 0};
    // A child sits at its local offset scaled and turned by its parent.
    EXPECT_NEAR(child->position().x, 0, 1e-5);
    // The offset 2 times the x scale -0.23 is -0.46; turned by 90 degrees it points along y and is
    // added to the parent's 1, giving 0.54.
    EXPECT_NEAR(child->position().y, 1 - 0.46f, 1e-5);
}

}  // namespace
