// The finishing-script bot's plans: what a step means, and bad lines named.
#include <gtest/gtest.h>

#include <sstream>

#include "Plan.h"

namespace {

// The second argument is only a label for messages; the text comes from the string stream. The
// bad-line cases below look for it as "test.plan:2".
levelbot::Plan parse(const std::string& text) {
    std::istringstream in(text);
    return levelbot::Plan::parse(in, "test.plan");
}

TEST(LevelPlan, ReadsTheHeaderAndTurnsStepsIntoControls) {
    levelbot::Plan p = parse(
        "# three-isles plan 1 scene=Level5 seed=7 frames=900 deaths=1\n"
        "start: right\n"
        "x>=12.5: jump   # over the gap\n"
        "x>=30 y<=4: left jump 5\n"
        "after 20: stop press Fire hold Jump release Jump hor -0.5 click PauseButton\n");
    EXPECT_EQ(p.scene, "Level5");
    EXPECT_EQ(p.seed, 7u);
    EXPECT_EQ(p.frames, 900);
    EXPECT_EQ(p.expectDeaths, 1);
    // The header line is not a step, so five lines of text give four steps.
    ASSERT_EQ(p.steps.size(), 4u);
    EXPECT_EQ(p.steps[1].text, "x>=12.5: jump");
    EXPECT_EQ(p.steps[1].line, 3);
    const auto& a = p.steps[3].actions;
    // The six actions are stop, press, hold, release, hor and click; a word such as Fire or the
    // number -0.5 belongs to the action before it.
    ASSERT_EQ(a.size(), 6u);
    // Control and value are joined so that one comparison covers both: "Hor" and "0" make "Hor0",
    // which is what stop turns into.
    EXPECT_EQ(a[0].control + a[0].value, "Hor0");
    EXPECT_EQ(a[1].control + a[1].value, "Firedown");
    // A press without a number is held for 2 frames, whereas hold, checked next, carries 0 and
    // stays down until a release.
    EXPECT_EQ(a[1].holdFrames, 2);
    EXPECT_EQ(a[2].control + a[2].value + std::to_string(a[2].holdFrames), "Jumpdown0");
    EXPECT_EQ(a[3].control + a[3].value, "Jumpup");
    EXPECT_EQ(a[4].control + a[4].value, "Hor-0.5");
    EXPECT_EQ(a[5].control + a[5].value, "clickPauseButton");
    // In "left jump 5" the number belongs to the jump, which is action 1.
    EXPECT_EQ(p.steps[2].actions[1].holdFrames, 5);
    EXPECT_FALSE(p.steps[2].always);
    levelbot::Plan rules = parse("# three-isles plan 1 scene=S\nalways ahead<=2.6 landed: jump\n");
    ASSERT_EQ(rules.steps.size(), 1u);
    EXPECT_TRUE(rules.steps[0].always);
    // "ahead<=2.6" and "landed" count as two conditions; the word always sets the flag and is not
    // one of them.
    EXPECT_EQ(rules.steps[0].when.size(), 2u);
    levelbot::Plan skip = parse("# three-isles plan 1 scene=S kind=skip past=164.5\nstart: right\n");
    EXPECT_EQ(skip.kind, "skip");
    EXPECT_EQ(skip.past, 164.5);
}

TEST(LevelPlan, ConditionsHoldOnlyTogether) {
    levelbot::Plan p = parse("# three-isles plan 1 scene=S\nx>=30 y<=4: jump\nafter 20: stop\nframe 100: right\ndiamonds>=2: left\nlanded x>=5: jump\nahead<=2.5: jump\n");
    struct Case {
        int step;
        // Filled by position: current frame, the frame that "after" counts from, diamonds, x, y,
        // then landed and ahead, which most rows leave at their defaults.
        levelbot::State s;
        bool holds;
    };
    // The rows sit on both sides of each limit. For "after 20", frame 119 counted from 100 is 19
    // and fails, while 120 gives 20 and holds. Step 0 needs both parts: x 31 passes, but y 4.1
    // exceeds 4.
    for (const Case& c : {Case{0, {0, 0, 0, 30, 4}, true}, {0, {0, 0, 0, 29.9, 4}, false}, {0, {0, 0, 0, 31, 4.1}, false},
                          {1, {119, 100, 0, 0, 0}, false}, {1, {120, 100, 0, 0, 0}, true}, {2, {99, 0, 0, 0, 0}, false},
                          {2, {100, 0, 0, 0, 0}, true}, {3, {0, 0, 1, 0, 0}, false}, {3, {0, 0, 2, 0, 0}, true},
                          {4, {0, 0, 0, 5, 4, false}, false}, {4, {0, 0, 0, 5, 4, true}, true}, {4, {0, 0, 0, 4, 4, true}, false},
                          {5, {0, 0, 0, 0, 0, false, 2.5}, true}, {5, {0, 0, 0, 0, 0, false, 2.6}, false}})
        EXPECT_EQ(levelbot::holds(p.steps[c.step], c.s), c.holds) << "step " << c.step << " frame " << c.s.frame << " x " << c.s.x;
}

TEST(LevelPlan, BadLinesNameTheFileAndTheLine) {
    struct Case {
        const char* text;
        // A fragment of the message, so the rest of the wording can change without breaking the
        // test.
        const char* mentions;
    };
    for (Case c : {Case{"# three-isles plan 1 scene=S\nx>=: jump\n", "test.plan:2"},
                   {"# three-isles plan 1 scene=S\nstart jump\n", "CONDITIONS: ACTIONS"},
                   {"# three-isles plan 1 scene=S\nz>=3: jump\n", "unknown condition"},
                   {"# three-isles plan 1 scene=S\nstart: fly\n", "unknown action \"fly\""},
                   {"# three-isles plan 1 scene=S\nstart: press Nothing\n", "Nothing"},
                   {"# three-isles plan 1 scene=S\nstart: hor 2\n", "-1 to 1"},
                   {"# three-isles plan 1 scene=S\n: jump\n", "needs a condition"},
                   {"start: jump\n", "no \"# three-isles plan 1 scene=NAME\" header"},
                   {"# three-isles plan 1 scene=S kind=skip\nstart: right\n", "kind=skip needs past=X"},
                   {"# three-isles plan 2 scene=S\n", "version"}}) {
        // Parsing has to throw a std::runtime_error. A plan that is accepted reaches ADD_FAILURE,
        // which records the text and lets the other rows run.
        try {
            parse(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

}  // namespace
