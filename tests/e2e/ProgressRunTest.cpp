// The game binary started straight in a scene loads and saves the progress
// like a run that walked there, and traces it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "../engine/TempDir.h"
#include "../progress/StoreWorld.h"
#include "progress/PLayerData.h"

namespace {

using progress_test::contents;
using progress_test::put;

// Puts a save record in a new folder, plays three frames of a map scene on it and checks every
// trace line and the record left behind. run appends the program's output and errors to out and
// returns its exit status, or -1 if it did not exit normally. It reads to the end before pclose,
// which waits for the program and gives that status.
int run(const std::string& args, std::string& out) {
    std::string cmd = "THREE_ISLES_ASSET_DIR=" TI_FIXTURE_DIR "/progress SDL_AUDIODRIVER=dummy " TI_BINARY " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    int st = pclose(p);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

TEST(ProgressRun, StartedInAMapSceneLoadsSavesAndTracesTheProgress) {
    TempDir dir;
    PLayerData inFile;
    inFile.Coins = 12;
    inFile.level2 = 1;
    inFile.level4C = 1;
    inFile.BossDead2 = 1;
    inFile.level1 = 3;  // never read back
    put(dir.file("PlayerData.dat"), writeSaveRecord(inFile));

    std::string out;
    const std::string trace = dir.file("trace.jsonl");
    ASSERT_EQ(run("--headless --scene Levels --frames 3 --data-dir " + dir.path() + " --trace " + trace, out), 0) << out;

    std::ifstream in(trace);
    int lines = 0;
    for (std::string line; std::getline(in, line); ++lines) {
        EXPECT_NE(line.find("\"coins\":12"), std::string::npos) << line;
        // The closing quote is part of the match, so level1, which was 3 in the file, may not
        // appear in the list.
        EXPECT_NE(line.find("\"levels\":\"level2=1,level4C=1\""), std::string::npos) << line;
        EXPECT_NE(line.find("\"bossDead2\":1"), std::string::npos) << line;
    }
    EXPECT_EQ(lines, 3);

    PLayerData expected = inFile;
    // The run writes the record back with level1 at 0 and all else unchanged.
    expected.level1 = 0;
    EXPECT_EQ(readSaveRecord(contents(dir.file("PlayerData.dat"))).data, expected);
}

}  // namespace
