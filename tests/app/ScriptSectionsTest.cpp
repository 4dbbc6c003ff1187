// Input scripts in sections tied to scene loads, played against the engine on
// the fixture scenes; the loads are requested the way a behaviour would.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../engine/Fixture.h"
#include "app/InputScript.h"
#include "app/Record.h"
#include "app/ScriptPlayer.h"

namespace {

// Reads a script from memory under the name "s.input", the name the expected messages carry. A bad
// script throws std::runtime_error.
app::InputScript parse(const std::string& text) {
    std::istringstream in(text);
    return app::InputScript::parse(in, "s.input");
}

TEST(ScriptSections, BadSectionLinesNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {"0 Hor 1\nscene\n", "s.input:2: a section needs a scene name"},
        {"scene Menu seed=x\n", "s.input:1: bad seed"},
        {"scene Menu seed=-3\n", "s.input:1: bad seed"},
        {"scene Menu speed=3\n", "s.input:1: expected scene NAME [seed=N] [reloads=N]"},
        {"scene Menu reloads=1x\n", "s.input:1: bad reloads"},
        {"scene Menu\n0 Hor\n", "s.input:2: expected FRAME CONTROL VALUE"},
    };
    for (auto& c : cases) {
        try {
            parse(c.text);
            // Reached when the bad text was accepted. ADD_FAILURE records that without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << c.text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // The line ahead of `scene` goes to the script's own `lines`, the two after it to the section.
    // They are written as frame 3, then frame 0, so finding "Hor" first shows the sorting; `line`
    // is where the section's `scene` stands, here 2.
    app::InputScript s = parse("1 Hor 1\nscene Empty seed=7  # comment\n3 Space down\n0 Hor -1\n");
    ASSERT_EQ(s.sections.size(), 1u);
    EXPECT_EQ(s.lines.size(), 1u);
    EXPECT_EQ(s.sections[0].scene, "Empty");
    EXPECT_EQ(s.sections[0].seed, 7u);
    EXPECT_EQ(s.sections[0].line, 2);
    EXPECT_EQ(s.sections[0].lines[0].control, "Hor") << "sorted by frame within the section";
}

// Runs frames; `loads` maps a run frame to the scene a behaviour asks for in it.
struct Played {
    // The world and the script are declared before the player built from them, and members are
    // destroyed in reverse order, so the player goes first.
    fixture::World w;
    app::InputScript script;
    std::unique_ptr<app::ScriptPlayer> player;
    std::vector<float> hor;  // the axis each frame saw
    // The message afterFrame() gave when it ended the run; empty as long as the script and the
    // loads agree.
    std::optional<std::string> stopped;
    // Stays -1 when nothing stopped the run, the same mark the cases below use for "plays on".
    int64_t stoppedAfter = -1;

    Played(const std::string& text, const std::string& first) : script(parse(text)) {
        w->loadSceneNow(first);
        player = std::make_unique<app::ScriptPlayer>(script, *w);
    }
    // `loads` is taken by value because operator[] is not available on a const map; the count()
    // check keeps it from adding empty entries.
    void play(int frames, std::map<int64_t, std::string> loads) {
        for (int64_t f = 0; f < frames && !stopped; ++f) {
            // The order matters: the script's input is set first, then the load is requested, then
            // the frame runs. A load asked for in frame f therefore leaves f to the old scene's
            // input, and the new scene's frame 0 is run frame f + 1.
            player->beforeFrame();
            if (loads.count(f)) w->loadScene(loads[f]);
            w->frame();
            hor.push_back(w->input().axis("Hor"));
            // An assignment, not a comparison: the message is kept, and the frame is noted if
            // there is one. The loop condition then ends the run.
            if ((stopped = player->afterFrame())) stoppedAfter = f;
        }
    }
};

// A refused line is shown cut short, however long; an axis value too small
// for a float lies within -1 to 1 and is played as 0 or nearly.
TEST(ScriptSections, ARefusedLongLineIsShownShortAndATinyAxisValueIsTaken) {
    // 6 characters of "0 Hor " and 10,000,000 digits make the 10,000,006 the message must give;
    // the newline is not counted.
    const std::string huge = "0 Hor " + std::string(10'000'000, '9');
    try {
        parse(huge + "\n");
        ADD_FAILURE() << "a 10 MB number taken";
    } catch (const std::runtime_error& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("s.input:1: Hor takes a number from -1 to 1: 0 Hor 999"), std::string::npos) << what.substr(0, 200);
        EXPECT_NE(what.find("... (10000006 characters)"), std::string::npos) << what.substr(0, 200);
        // The message quotes the start of the line and its length. Without the cut it would itself
        // be 10 MB.
        EXPECT_LT(what.size(), 200u);
    }
    // Above the range, not a number, below the range, and too large even for a double.
    for (const char* refused : {"0 Hor 1.5\n", "0 Hor nan\n", "0 Hor -inf\n", "0 Hor 1e400\n"})
        EXPECT_THROW(parse(refused), std::runtime_error) << refused;
    // 1e-45 still rounds to the smallest float above zero, but -1e-300 is far below what a float
    // can hold and becomes -0.
    Played r("0 Hor 1e-45\n1 Hor -1e-300\n2 Hor 1\n", "Crowd");
    r.play(3, {});
    ASSERT_FALSE(r.stopped) << *r.stopped;
    // -0.0f equals 0.0f in this comparison, so the sign of the zero is not tested.
    EXPECT_EQ(r.hor, (std::vector<float>{1e-45f, -0.0f, 1}));
}

TEST(ScriptSections, FramesCountFromTheFirstFrameOfTheSectionsScene) {
    Played r("0 Hor 0.5\nscene Empty\n2 Hor 1\nscene Crowd\n0 Hor -1\n", "Crowd");
    // Empty is requested in frame 3, so its own frame 0 is run frame 4 and its "2 Hor 1" takes
    // effect in run frame 6.
    r.play(12, {{3, "Empty"}, {7, "Crowd"}});
    // The message is evaluated only when the check fails, and then `stopped` does hold a value.
    ASSERT_FALSE(r.stopped) << *r.stopped;
    // Crowd 0..3 at 0.5; Empty from frame 4: at rest, then 1 from its frame 2;
    // Crowd again from frame 8: -1 at once.
    std::vector<float> want{0.5, 0.5, 0.5, 0.5, 0, 0, 1, 1, -1, -1, -1, -1};
    EXPECT_EQ(r.hor, want);
}

TEST(ScriptSections, ASectionStartsWithEveryControlAtRest) {
    // Space and Hor are never let go in the text, and the Empty section has no lines, so nothing
    // but the start of the section can bring them to rest.
    Played r("0 Space down\n0 Hor 1\nscene Empty\n", "Crowd");
    r.play(4, {{1, "Empty"}});
    EXPECT_FALSE(r.w->input().getKey("Space"));
    EXPECT_EQ(r.hor.back(), 0);
}

TEST(ScriptSections, ASectionReseedsTheRandomNumbers) {
    Played r("scene Empty seed=42\n", "Crowd");
    // Empty loads after frame 0 and two more frames run in it. They must draw no random numbers,
    // or the world's generator would be ahead of the fresh one below.
    r.play(3, {{0, "Empty"}});
    engine::Random fresh(42);
    EXPECT_EQ(r.w->random().next(), fresh.next());
}

TEST(ScriptSections, ALoadTheScriptDidNotExpectStopsTheRun) {
    struct Case {
        const char* text;
        std::map<int64_t, std::string> loads;
        int64_t stopsAfter;  // -1: plays on
        const char* says;
    } cases[] = {
        {"scene Crowd\nscene Empty\n", {{2, "Frame"}}, 2, "scene \"Frame\" loaded after frame 2 (frame 2 of section \"Crowd\" (line 1)), but the next section is \"Empty\" (line 2)"},
        // A reload of the same scene while its section has input left.
        {"scene Crowd\n9 Hor 1\n", {{4, "Crowd"}}, 4, "before its input was played"},
        // ... unless the section allows that many.
        {"scene Crowd reloads=1\n9 Hor 1\n", {{4, "Crowd"}}, -1, ""},
        {"scene Crowd reloads=1\n9 Hor 1\n", {{2, "Crowd"}, {5, "Crowd"}}, 5, "before its input was played"},
        // Lines before the first section play on across loads.
        {"0 Hor 1\n9 Hor 0\n", {{4, "Empty"}}, -1, ""},
        {"0 Hor 1\n9 Hor 0\nscene Frame\n", {{2, "Empty"}, {4, "Crowd"}}, -1, ""},
        // Played out: later loads are free.
        {"scene Crowd\n1 Hor 1\n", {{4, "Empty"}, {6, "Crowd"}}, -1, ""},
        {"0 Hor 1\n", {{2, "Empty"}}, -1, ""},
    };
    for (auto& c : cases) {
        Played r(c.text, "Crowd");
        // Ten frames, 0 to 9. The loads listed all come by frame 6, so a "9 Hor" line is still
        // waiting when they happen. With reloads=1 the load in frame 2 is allowed and the one in
        // frame 5 stops the run.
        r.play(10, c.loads);
        EXPECT_EQ(r.stoppedAfter, c.stopsAfter) << c.text;
        // If the expected stop did not come, the check above has already failed; reading the empty
        // optional would be undefined.
        if (c.stopsAfter >= 0 && r.stopped) {
            EXPECT_NE(r.stopped->find(c.says), std::string::npos) << *r.stopped;
        }
    }
}

TEST(ScriptSections, SectionsThatNeverBeganAreTold) {
    Played r("scene Crowd\nscene Empty\n", "Crowd");
    // The run ends before Empty is ever loaded. That is no mismatch for afterFrame() to stop on,
    // so it is unplayed() that has to tell of it.
    r.play(3, {});
    ASSERT_TRUE(r.player->unplayed());
    EXPECT_NE(r.player->unplayed()->find("section \"Empty\" (line 2) began"), std::string::npos);
}

TEST(ScriptSections, ARecordingAcrossALoadReplaysTheSame) {
    // Live: Hor 1 and Space held from frame 1, Empty loads after frame 3, Hor -1 at frame 6.
    std::string file = fixture::tempDir("record-sections") + "/r.input";
    fixture::World live;
    live->loadSceneNow("Crowd");
    app::InputRecorder rec;
    ASSERT_TRUE(rec.open(file, "Crowd", 1, nullptr));
    std::vector<std::pair<float, bool>> seenLive;
    int64_t loads = live->sceneLoads();
    for (int64_t f = 0; f < 9; ++f) {
        // Set before any note(), so that what is noted in this pass belongs to frame f.
        rec.setFrame(f);
        if (f == 1) {
            live->devices().touchHor(1), rec.note("Hor", "1");
            live->devices().key("Space", true), rec.note("Space", "down");
        }
        if (f == 6) live->devices().touchHor(-1), rec.note("Hor", "-1");
        if (f == 3) live->loadScene("Empty");
        live->frame();
        seenLive.push_back({live->input().axis("Hor"), live->input().getKey("Space")});
        // A changed count means that a scene was loaded during this frame.
        if (live->sceneLoads() != loads) {
            loads = live->sceneLoads();
            // The load comes in frame 3, so the new section begins at f + 1 = 4. A section starts
            // with every control at rest; Hor and Space are still held here, so they are handed
            // over to be put down again in it, or the replay would lose them.
            rec.sceneLoaded(live->sceneName(), f + 1, live->devices().held());
        }
    }
    // Closed before the file is read back below, so that everything recorded is in it.
    rec.close();

    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    Played r(text.str(), "Crowd");
    ASSERT_EQ(r.script.sections.size(), 1u);
    EXPECT_EQ(r.script.sections[0].scene, "Empty");
    std::vector<std::pair<float, bool>> seenReplay;
    // Written out instead of calling play(), which keeps the axis alone; here the Space key is
    // compared as well. The load is requested in the same frame as in the live run.
    for (int64_t f = 0; f < 9; ++f) {
        r.player->beforeFrame();
        if (f == 3) r.w->loadScene("Empty");
        r.w->frame();
        seenReplay.push_back({r.w->input().axis("Hor"), r.w->input().getKey("Space")});
        ASSERT_FALSE(r.player->afterFrame());
    }
    EXPECT_EQ(seenReplay, seenLive);
}

}  // namespace
