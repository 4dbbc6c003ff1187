// Input scripts in sections, run by the game's own binary on the real scenes.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "../Shell.h"
#include "../engine/TempDir.h"

namespace {

using Result = ShellResult;

// Writes a script into the data folder, runs the binary on it for at most 2000 frames and judges
// the exit status and the messages. A scene that differs from the next section stops the run with
// status 4, while a section that never begins is only reported and leaves the status at 0.
Result runScript(const std::string& text, const std::string& dir) {
    std::string script = dir + "/s.input";
    std::ofstream(script) << text;
    return shell("SDL_AUDIODRIVER=dummy " TI_BINARY " --headless --frames 2000 --data-dir " + dir + " --input " + script);
}

TEST(SectionsRun, TheRunStopsWhenTheSceneDoesNotMatchItsSection) {
    TempDir dir;
    Result r = runScript("# three-isles input 1 seed=1\nscene Splash\nscene Levels\n10 Hor 1\n", dir.path());
    EXPECT_EQ(r.status, 4) << r.out;
    EXPECT_NE(r.out.find("s.input: scene \"Menu\" loaded after frame 150"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("the next section is \"Levels\" (line 3)"), std::string::npos) << r.out;
}

TEST(SectionsRun, AMatchingScriptPlaysThroughToItsLastSection) {
    TempDir dir;
    // Escape held in the menu quits the game.
    Result r = runScript("scene Splash\nscene Menu\n5 Escape down\n", dir.path());
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.find("warning"), std::string::npos) << r.out;
    // Nothing in this script leaves the menu, so its third section never begins.
    r = runScript("scene Splash\nscene Menu\nscene Levels\n", dir.path());
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("the run ended before section \"Levels\" (line 3) began"), std::string::npos) << r.out;
}

}  // namespace
