// The game binary started straight in a scene loads and saves the progress
// like a run that walked there, and traces it.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <fstream>
#include <sstream>
#include <string>

#include "../engine/TempDir.h"
#include "../progress/StoreWorld.h"
#include "progress/PLayerData.h"

namespace {

using progress_test::contents;
using progress_test::put;

int run(const std::string& args, std::string& out, const std::string& assets = TI_FIXTURE_DIR "/progress") {
    std::string cmd = "THREE_ISLES_ASSET_DIR=" + assets + " SDL_AUDIODRIVER=dummy " TI_BINARY " " + args + " 2>&1";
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

// Two games on one data folder used to put their own records back over each
// other's, the last to stop winning. The second is now refused while the
// first runs, so the first one's purchase stays; once it has ended, a new
// game has the folder and goes on from it.
TEST(ProgressRun, ASecondGameOnAFolderInUseIsRefusedAndNothingIsLost) {
    TempDir dir;
    PLayerData start;
    start.Coins = 50;
    const std::string file = dir.file("PlayerData.dat");
    put(file, writeSaveRecord(start));

    const std::string first = "SDL_AUDIODRIVER=dummy exec " TI_BINARY " --headless --frames 100000000 --data-dir " + dir.path() +
                              " --input " TI_SOURCE_DIR "/tests/e2e/road_buy_level2.input >/dev/null 2>&1";
    const char* argv[] = {"/bin/sh", "-c", first.c_str(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    auto bought = [&] {
        auto read = readSaveRecord(contents(file));
        return read && read.data->level2 == 1;
    };
    for (int i = 0; i < 600 && !bought(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(bought()) << "the first game bought level 2";

    std::string out;
    EXPECT_EQ(run("--headless --scene Levels --frames 5 --data-dir " + dir.path(), out, TI_SOURCE_DIR "/assets"), 2);
    EXPECT_NE(out.find("another game is using the data folder " + dir.path()), std::string::npos) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << "one line: " << out;

    ::kill(pid, SIGKILL);  // however it ends, the folder is free again
    int status = 0;
    ::waitpid(pid, &status, 0);
    PLayerData kept = start;
    kept.Coins = 0;
    kept.level2 = 1;
    EXPECT_EQ(readSaveRecord(contents(file)).data, kept);

    out.clear();
    EXPECT_EQ(run("--headless --scene Levels --frames 5 --data-dir " + dir.path(), out, TI_SOURCE_DIR "/assets"), 0) << out;
    EXPECT_EQ(readSaveRecord(contents(file)).data, kept);
}

}  // namespace
